// Hero animation callback: the hero plays $0B (the second hero $73).
// Loads the number and makes a long call (anim_switch_callback.h).
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BEB4EC_ns {

KIT_EFFECT_BODY(body) {
    return anim_switch::call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x000B);
}

} // namespace CODE_BEB4EC_ns

int CODE_BEB4EC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEB4EC_M0X0", 0xBEB4EC, CODE_BEB4EC_ns::body);
}
