// Sound effect $59 (Sound_QueueSFX_Far) only while the window test
// (CODE_BDF7D0) finds the sprite inside the window around the camera.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDCE4_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    ANIM_FAMILY_JSL(lbl::CODE_BDF7D0);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                                     // BCS: outside
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0059);                                // LDA #$0059
    ANIM_FAMILY_JSL(lbl::Sound_QueueSFX_Far);
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEDCE4_ns

int CODE_BEDCE4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDCE4_M0X0", 0xBEDCE4, CODE_BEDCE4_ns::body);
}
