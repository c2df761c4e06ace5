// Starts animation $0148 on the current sprite by a tail jump; Anim_Start's
// long return ends the callback and the old script.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDAD0_ns {

KIT_EFFECT_BODY(body) { return anim_family::start(cpu, kf_, 0x0148); }

} // namespace CODE_BEDAD0_ns

int CODE_BEDAD0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDAD0_M0X0", 0xBEDAD0, CODE_BEDAD0_ns::body);
}
