// Starts animation $0176 on the current sprite (JSL Anim_Start, then RTL).
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE1CF_ns {

KIT_EFFECT_BODY(body) { return anim_family::start_and_return(cpu, kf_, 0x0176); }

} // namespace CODE_BEE1CF_ns

int CODE_BEE1CF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE1CF_M0X0", 0xBEE1CF, CODE_BEE1CF_ns::body);
}
