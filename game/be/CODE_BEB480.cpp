// Sound effect 3 (Sound_QueueSFX_Far), then a sprite with a graphics block
// from the init script $B5:8611 (CODE_B5804C).
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BEB480_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                     // LDA #$0003
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);    // JSL
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8611);            // LDY #$8611
    KIT_EFFECT_JSL(lbl::CODE_B5804C);       // JSL (spawn; the carry is not looked at)
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEB480_ns

int CODE_BEB480_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEB480_M0X0", 0xBEB480, CODE_BEB480_ns::body);
}
