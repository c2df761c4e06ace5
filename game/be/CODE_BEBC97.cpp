// Mount animation callback: the hero's mount plays $5B (the second hero's
// mount $C3); when it already does, only a rate of 0 becomes $0100. The
// hero's script goes on in the same step.
// Loads the number and makes a long call (anim_switch_callback.h).
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BEBC97_ns {

KIT_EFFECT_BODY(body) {
    return anim_switch::call_and_return<lbl::CODE_BE8054>(cpu, kf_, 0x005B);
}

} // namespace CODE_BEBC97_ns

int CODE_BEBC97_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBC97_M0X0", 0xBEBC97, CODE_BEBC97_ns::body);
}
