// Starts animation $015E on the current sprite by a tail jump; Anim_Start's
// long return ends the callback and the old script.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE551_ns {

KIT_EFFECT_BODY(body) { return anim_family::start(cpu, kf_, 0x015E); }

} // namespace CODE_BEE551_ns

int CODE_BEE551_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE551_M0X0", 0xBEE551, CODE_BEE551_ns::body);
}
