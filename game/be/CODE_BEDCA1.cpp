// State word $1029,X = 0 (STZ: A unchanged); the calling script goes on.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDCA1_ns {

KIT_EFFECT_BODY(body) { return anim_family::state(cpu, kf_, 0x0000); }

} // namespace CODE_BEDCA1_ns

int CODE_BEDCA1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDCA1_M0X0", 0xBEDCA1, CODE_BEDCA1_ns::body);
}
