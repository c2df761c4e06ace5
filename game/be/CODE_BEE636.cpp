// Twin spawn: sprites from the init scripts $B5:F8E5 and then $B5:F8F9
// (CODE_B5801C, the second whatever the first did), then sound effect $5F
// by a long jump into Sound_QueueSFX_Far, whose RTL returns to this
// routine's caller. X and DB come back as the spawns leave them.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE636_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0xF8E5);                     // LDY #$F8E5
    ANIM_FAMILY_JSL(lbl::CODE_B5801C);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0xF8F9);                     // LDY #$F8F9
    ANIM_FAMILY_JSL(lbl::CODE_B5801C);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x005F);                     // LDA #$005F
    KIT_JML(lbl::Sound_QueueSFX_Far, at);       // JML $BF:FB09
}

} // namespace CODE_BEE636_ns

int CODE_BEE636_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE636_M0X0", 0xBEE636, CODE_BEE636_ns::body);
}
