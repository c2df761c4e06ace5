// Circular positioning: places the sprite in X (the slot offset, as in
// CurrentSpriteSlot) on a circle around its centre ($1375 x, $14F9 y). The
// angle step is the high byte of the angle word $13E9, the radius the high
// byte of $1491 (kept as radius x 256 in dp $76); the horizontal offset is
// radius x sine[angle] / 256 and the vertical one radius x sine[angle + $40]
// / 256, both from the sine table at $BC:BCF0 (CODE_BCBCD0, CODE_BCBCD4)
// scaled by the hardware multiplier in CODE_BFF762, truncated toward zero.
// Bit 15 of $1271 subtracts the vertical offset instead of adding it. The
// data bank is set to $BF (PHK, PLB) and left so; dp $76 and $78 keep the
// radius word and the angle step.
//
// Described by its steps without block addresses: it yields only at its
// entry, its four calls push the return addresses of their documented sites
// ($BF:F736, $F73A, $F748, $F74C), and the cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF719_ns {

using namespace wram;
using namespace wram::sprite_states;

constexpr uint16_t CentreX = TypeParam1375;
constexpr uint16_t CentreY = TypeParam14F9;
constexpr uint16_t Angle = TypeParam13E9;
constexpr uint16_t Radius = TypeParam1491;

KIT_EFFECT_BODY(place_on_circle) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0x29, 0x85, 0xBD, 0x30}));
    kit_phk(cpu);                                                          // PHK
    kit_plb(cpu);                                                          // PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, Radius)));          // LDA $1491,X
    kit_and16(cpu, 0xFF00);                                                // AND #$FF00
    kit_wr16(cpu, kit_dp_c(cpu, at, StateScratch), cpu->a);                // STA $76
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, Angle)));           // LDA $13E9,X
    if (cpu->flag_n) {                                                     // BMI
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x09}));
        kit_ora16(cpu, 0x00FF);                                            // ORA #$00FF
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0x80}));
        kit_and16(cpu, 0xFF00);                                            // AND #$FF00
        kit_charge_branch(cpu, at);                                        // BRA
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xEB, 0x29, 0x85}));
    kit_xba(cpu);                                                          // XBA
    kit_and16(cpu, 0x00FF);                                                // AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, at, StateScratch2), cpu->a);               // STA $78
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBCD0, 0xBFF736);                                   // JSL $BC:BCD0
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF762, 0xBFF73A);                                   // JSR $F762
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x18, 0x7D, 0x9D, 0xA5, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, CentreX)));         // ADC $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);                     // STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, StateScratch2)));       // LDA $78
    KIT_JSL(lbl::CODE_BCBCD4, 0xBFF748);                                   // JSL $BC:BCD4
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF762, 0xBFF74C);                                   // JSR $F762
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x3C, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteControl)));   // BIT $1271,X
    if (cpu->flag_n) {                                                     // BPL: no mirror
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x60}));
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, CentreY)));         // ADC $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                     // STA $0BC1,X
    KIT_RTS(0xBFF761);                                                     // RTS
}

} // namespace CODE_BFF719_ns

int CODE_BFF719_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF719_M0X0", 0xBFF719, CODE_BFF719_ns::place_on_circle);
}
