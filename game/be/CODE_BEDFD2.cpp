// State word $1029,X = 1; the calling script goes on.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDFD2_ns {

KIT_EFFECT_BODY(body) { return anim_family::state(cpu, kf_, 0x0001); }

} // namespace CODE_BEDFD2_ns

int CODE_BEDFD2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDFD2_M0X0", 0xBEDFD2, CODE_BEDFD2_ns::body);
}
