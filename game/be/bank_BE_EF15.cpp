// Script callback: X speed $0E89,X = 0; a screen shake whose amplitude is
// the magnitude of the linked sprite's $0E21 (SpritePartnerSlot, used
// without a range test; CODE_BE96FA negates a value with bit 15 set); then
// that word again, unsigned below $4000 sound effect $08, else $15, by a
// long jump into Sound_QueueSFX_Far, whose RTL returns.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace bank_BE_EF15_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    store_x(cpu, at, wram::SpriteXSpeed, 0);                                        // STZ $0E89,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x22}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpritePartnerSlot)));  // LDY $0DED,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteYFraction)));    // LDA $0E21,Y (N for the call)
    KIT_EFFECT_JSL(lbl::CODE_BE96FA);                                               // JSL $BE:96FA (Y kept)
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteYFraction)));    // LDA $0E21,Y
    kit_cmp16(cpu, 0x4000);                                                         // CMP #$4000
    if (cpu->flag_c) kit_charge_branch(cpu, at);                                    // BCS
    return jump<lbl::Sound_QueueSFX_Far>(cpu, kf_, cpu->flag_c ? 0x0015 : 0x0008);  // LDA #sound; JML
}

} // namespace bank_BE_EF15_ns

int bank_BE_EF15_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EF15_M0X0", 0xBEEF15, bank_BE_EF15_ns::body);
}
