// Turn check: starts animation $016B when the X target speed $0F25,X is not 0
// and points against the facing (bit 14 of $0C69,X); else returns with A = 0.
// Reached by the address animation data gives (a per-frame routine or a 'jump
// to routine' target).
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDF48_ns {

KIT_EFFECT_BODY(body) { return anim_family::turn_check(cpu, kf_, 0x016B); }

} // namespace CODE_BEDF48_ns

int CODE_BEDF48_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDF48_M0X0", 0xBEDF48, CODE_BEDF48_ns::body);
}
