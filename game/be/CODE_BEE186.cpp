// Starts animation $0178 on the current sprite (JSL Anim_Start, then RTL).
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE186_ns {

KIT_EFFECT_BODY(body) { return anim_family::start_and_return(cpu, kf_, 0x0178); }

} // namespace CODE_BEE186_ns

int CODE_BEE186_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE186_M0X0", 0xBEE186, CODE_BEE186_ns::body);
}
