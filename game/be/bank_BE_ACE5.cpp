// Hero animation callback: the hero plays $57 (the second hero $BF).
// Loads the number and makes a long call (anim_switch_callback.h).
//
// precision: effect
#include "anim_switch_callback.h"

namespace bank_BE_ACE5_ns {

KIT_EFFECT_BODY(body) {
    return anim_switch::call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x0057);
}

} // namespace bank_BE_ACE5_ns

int bank_BE_ACE5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_ACE5_M0X0", 0xBEACE5, bank_BE_ACE5_ns::body);
}
