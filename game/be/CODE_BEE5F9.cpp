// Starts animation $0192 on the current sprite by a tail jump; Anim_Start's
// long return ends the callback and the old script.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE5F9_ns {

KIT_EFFECT_BODY(body) { return anim_family::start(cpu, kf_, 0x0192); }

} // namespace CODE_BEE5F9_ns

int CODE_BEE5F9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE5F9_M0X0", 0xBEE5F9, CODE_BEE5F9_ns::body);
}
