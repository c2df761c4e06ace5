// Starts animation $0185 on the current sprite by a tail jump; Anim_Start's
// long return ends the callback and the old script.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE415_ns {

KIT_EFFECT_BODY(body) { return anim_family::start(cpu, kf_, 0x0185); }

} // namespace CODE_BEE415_ns

int CODE_BEE415_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE415_M0X0", 0xBEE415, CODE_BEE415_ns::body);
}
