// State word $1029,X = 2; the calling script goes on.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE2A1_ns {

KIT_EFFECT_BODY(body) { return anim_family::state(cpu, kf_, 0x0002); }

} // namespace CODE_BEE2A1_ns

int CODE_BEE2A1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE2A1_M0X0", 0xBEE2A1, CODE_BEE2A1_ns::body);
}
