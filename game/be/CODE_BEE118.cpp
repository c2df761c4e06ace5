// Turn toggle: inverts bit 14 of $0C69,X, then starts animation $0172 by a
// tail jump.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE118_ns {

KIT_EFFECT_BODY(body) { return anim_family::turn_toggle(cpu, kf_, 0x0172); }

} // namespace CODE_BEE118_ns

int CODE_BEE118_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE118_M0X0", 0xBEE118, CODE_BEE118_ns::body);
}
