// Turn check: starts animation $0120 when the X target speed $0F25,X is not 0
// and points against the facing (bit 14 of $0C69,X); else returns with A = 0.
// Reached by the address animation data gives (a per-frame routine or a 'jump
// to routine' target).
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BED37C_ns {

KIT_EFFECT_BODY(body) { return anim_family::turn_check(cpu, kf_, 0x0120); }

} // namespace CODE_BED37C_ns

int CODE_BED37C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED37C_M0X0", 0xBED37C, CODE_BED37C_ns::body);
}
