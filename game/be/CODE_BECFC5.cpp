// Sound effect $06 (Sound_QueueSFX_Far) only while the current sprite lies inside
// the window around the camera (CODE_BDF7D0 returns the carry clear).
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BECFC5_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0xB0}));
    KIT_EFFECT_JSL(lbl::CODE_BDF7D0);           // JSL $BD:F7D0
    if (cpu->flag_c) {                          // BCS: out of view, silent
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    return anim_switch::jump<lbl::Sound_QueueSFX_Far>(cpu, kf_, 0x0006);
}

} // namespace CODE_BECFC5_ns

int CODE_BECFC5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BECFC5_M0X0", 0xBECFC5, CODE_BECFC5_ns::body);
}
