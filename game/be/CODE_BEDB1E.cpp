// Turn check: starts animation $014F when the X target speed $0F25,X is not 0
// and points against the facing (bit 14 of $0C69,X); else returns with A = 0.
// Reached by the address animation data gives (a per-frame routine or a 'jump
// to routine' target).
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDB1E_ns {

KIT_EFFECT_BODY(body) { return anim_family::turn_check(cpu, kf_, 0x014F); }

} // namespace CODE_BEDB1E_ns

int CODE_BEDB1E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDB1E_M0X0", 0xBEDB1E, CODE_BEDB1E_ns::body);
}
