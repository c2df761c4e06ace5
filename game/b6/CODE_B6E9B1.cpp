// Step-script boss, spawn-run set-up: the contact test CODE_BFC6EE (carry
// not used); animation $1AA (Anim_Start); the controller's list pointer
// ($145D, bank in the low byte of $1491; dp $4C-$4E) advances by 12 past the
// next spawn-run record, its $14C5 is cleared and the record's six words
// become its $14F9, $0EF1, $1105, $0F8D, $11D5 and $1631; the boss's $1375
// is cleared and the sub-state moves on by one; the long jump to
// Anim_Advance ticks the new animation in the same frame.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6EA0A exactly.
//
// precision: effect
//
//   $B6:E9B1  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E9B5  A9 AA 01     LDA #$01AA
//   $B6:E9B8  22 AF 80 BE  JSL $BE:80AF
//   $B6:E9BC  A4 82        LDY $82
//   $B6:E9BE  BE ED 0D     LDX $0DED,Y
//   $B6:E9C1  BD 5D 14     LDA $145D,X
//   $B6:E9C4  85 4C        STA $4C
//   $B6:E9C6  18           CLC
//   $B6:E9C7  69 0C 00     ADC #$000C
//   $B6:E9CA  9D 5D 14     STA $145D,X
//   $B6:E9CD  BD 91 14     LDA $1491,X
//   $B6:E9D0  85 4E        STA $4E
//   $B6:E9D2  9E C5 14     STZ $14C5,X
//   $B6:E9D5  A7 4C        LDA [$4C]
//   $B6:E9D7  9D F9 14     STA $14F9,X
//   $B6:E9DA  A0 02 00     LDY #$0002
//   $B6:E9DD  B7 4C        LDA [$4C],Y
//   $B6:E9DF  9D F1 0E     STA $0EF1,X
//   $B6:E9E2  C8           INY
//   $B6:E9E3  C8           INY
//   $B6:E9E4  B7 4C        LDA [$4C],Y
//   $B6:E9E6  9D 05 11     STA $1105,X
//   $B6:E9E9  C8           INY
//   $B6:E9EA  C8           INY
//   $B6:E9EB  B7 4C        LDA [$4C],Y
//   $B6:E9ED  9D 8D 0F     STA $0F8D,X
//   $B6:E9F0  C8           INY
//   $B6:E9F1  C8           INY
//   $B6:E9F2  B7 4C        LDA [$4C],Y
//   $B6:E9F4  9D D5 11     STA $11D5,X
//   $B6:E9F7  C8           INY
//   $B6:E9F8  C8           INY
//   $B6:E9F9  B7 4C        LDA [$4C],Y
//   $B6:E9FB  9D 31 16     STA $1631,X
//   $B6:E9FE  A6 82        LDX $82
//   $B6:EA00  9E 75 13     STZ $1375,X
//   $B6:EA03  FE 2D 15     INC $152D,X
//   $B6:EA06  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E9B1_ns {

using namespace boss_iii;

// INY; INY; LDA [$4C],Y; STA field,X.
inline void next_word(Cpu* cpu, uint32_t e, uint16_t field) {
    iny(cpu, e);
    iny(cpu, e);
    lda_long_ind_y(cpu, e, kPtr);
    sta_x(cpu, e, field);
}

KIT_EFFECT_BODY(spawn_run_setup) {
    const uint32_t e = kf_.entry_addr;
    B3_JSL(lbl::CODE_BFC6EE);
    lda_imm(cpu, e, 0x01AA);
    B3_JSL(lbl::Anim_Start);
    ldy_dp(cpu, e, kCur);
    ldx_y(cpu, e, kCtrl);
    lda_x(cpu, e, kW145D);
    sta_dp(cpu, e, kPtr);
    clc(cpu, e);
    adc_imm(cpu, e, 0x000C);
    sta_x(cpu, e, kW145D);
    lda_x(cpu, e, kW1491);
    sta_dp(cpu, e, kPtr + 2);
    stz_x(cpu, e, kW14C5);
    lda_long_ind(cpu, e, kPtr);
    sta_x(cpu, e, kW14F9);
    ldy_imm(cpu, e, 0x0002);
    lda_long_ind_y(cpu, e, kPtr);
    sta_x(cpu, e, kYSpeed);
    next_word(cpu, e, kW1105);
    next_word(cpu, e, kYTarget);
    next_word(cpu, e, kW11D5);
    next_word(cpu, e, kW1631);
    ldx_dp(cpu, e, kCur);
    stz_x(cpu, e, kW1375);
    inc_x(cpu, e, kSubState);
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6E9B1_ns

int CODE_B6E9B1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E9B1_M0X0", 0xB6E9B1, CODE_B6E9B1_ns::spawn_run_setup);
}
