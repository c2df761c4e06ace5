// Turn toggle: inverts bit 14 of $0C69,X, then starts animation $016A by a
// tail jump.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDF7F_ns {

KIT_EFFECT_BODY(body) { return anim_family::turn_toggle(cpu, kf_, 0x016A); }

} // namespace CODE_BEDF7F_ns

int CODE_BEDF7F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDF7F_M0X0", 0xBEDF7F, CODE_BEDF7F_ns::body);
}
