// Turn toggle: inverts bit 14 of $0C69,X, then starts animation $016F by a
// tail jump.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE08A_ns {

KIT_EFFECT_BODY(body) { return anim_family::turn_toggle(cpu, kf_, 0x016F); }

} // namespace CODE_BEE08A_ns

int CODE_BEE08A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE08A_M0X0", 0xBEE08A, CODE_BEE08A_ns::body);
}
