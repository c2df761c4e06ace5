// Starts animation $014E on the current sprite by a tail jump; Anim_Start's
// long return ends the callback and the old script.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDAED_ns {

KIT_EFFECT_BODY(body) { return anim_family::start(cpu, kf_, 0x014E); }

} // namespace CODE_BEDAED_ns

int CODE_BEDAED_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDAED_M0X0", 0xBEDAED, CODE_BEDAED_ns::body);
}
