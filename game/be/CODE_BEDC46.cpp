// Starts animation $015A on the current sprite by a tail jump; Anim_Start's
// long return ends the callback and the old script.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDC46_ns {

KIT_EFFECT_BODY(body) { return anim_family::start(cpu, kf_, 0x015A); }

} // namespace CODE_BEDC46_ns

int CODE_BEDC46_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDC46_M0X0", 0xBEDC46, CODE_BEDC46_ns::body);
}
