// Hero animation callback chosen by the mount: the hero plays $3F + mount
// type - 9 (CODE_BE8092).
// Loads the number and makes a long call (anim_switch_callback.h).
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BEBB5F_ns {

KIT_EFFECT_BODY(body) {
    return anim_switch::call_and_return<lbl::CODE_BE8092>(cpu, kf_, 0x003F);
}

} // namespace CODE_BEBB5F_ns

int CODE_BEBB5F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBB5F_M0X0", 0xBEBB5F, CODE_BEBB5F_ns::body);
}
