// Turn toggle: inverts bit 14 of $0C69,X, then starts animation $011F by a
// tail jump.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BED3B0_ns {

KIT_EFFECT_BODY(body) { return anim_family::turn_toggle(cpu, kf_, 0x011F); }

} // namespace CODE_BED3B0_ns

int CODE_BED3B0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED3B0_M0X0", 0xBED3B0, CODE_BED3B0_ns::body);
}
