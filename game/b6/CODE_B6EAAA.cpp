// Step-script boss, hero placement (Y = the boss's slot on entry): with bit
// 14 of GameStateFlags set, sub-state 2 and the boss's own $109D and $11A1
// = 7. Otherwise the active hero (Player_GetIndexOffset_Far) loses its flip
// bit; the walked x is the controller's $145D (0: not started, so the hero
// event 3 goes into $1E2B and the hero's x is taken), moved 3 toward the
// window $7E-$81, stored into the hero's x and the controller's $145D; once
// $1E2B AND 3 is 0 the sub-state becomes 2; the hero's $0E89 and $0F25 = 0,
// its $109D and $11A1 = 7. Both paths end with the long jump to
// Anim_Advance.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6EB23 exactly.
//
// precision: effect
//
//   $B6:EAAA  AD 79 05     LDA $0579
//   $B6:EAAD  29 00 40     AND #$4000
//   $B6:EAB0  F0 15        BEQ $EAC7
//   $B6:EAB2  A6 82        LDX $82
//   $B6:EAB4  A9 02 00     LDA #$0002
//   $B6:EAB7  9D 2D 15     STA $152D,X
//   $B6:EABA  A9 07 00     LDA #$0007
//   $B6:EABD  99 9D 10     STA $109D,Y
//   $B6:EAC0  99 A1 11     STA $11A1,Y
//   $B6:EAC3  5C E1 80 BE  JML $BE:80E1
//   $B6:EAC7  BE ED 0D     LDX $0DED,Y
//   $B6:EACA  22 9C 9B 80  JSL $80:9B9C
//   $B6:EACE  B9 69 0C     LDA $0C69,Y
//   $B6:EAD1  29 FF BF     AND #$BFFF
//   $B6:EAD4  99 69 0C     STA $0C69,Y
//   $B6:EAD7  BD 5D 14     LDA $145D,X
//   $B6:EADA  D0 09        BNE $EAE5
//   $B6:EADC  A9 03 00     LDA #$0003
//   $B6:EADF  8D 2B 1E     STA $1E2B
//   $B6:EAE2  B9 19 0B     LDA $0B19,Y
//   $B6:EAE5  C9 7E 00     CMP #$007E
//   $B6:EAE8  B0 05        BCS $EAEF
//   $B6:EAEA  69 03 00     ADC #$0003
//   $B6:EAED  80 08        BRA $EAF7
//   $B6:EAEF  C9 82 00     CMP #$0082
//   $B6:EAF2  90 03        BCC $EAF7
//   $B6:EAF4  E9 03 00     SBC #$0003
//   $B6:EAF7  99 19 0B     STA $0B19,Y
//   $B6:EAFA  9D 5D 14     STA $145D,X
//   $B6:EAFD  AD 2B 1E     LDA $1E2B
//   $B6:EB00  29 03 00     AND #$0003
//   $B6:EB03  D0 08        BNE $EB0D
//   $B6:EB05  A6 82        LDX $82
//   $B6:EB07  A9 02 00     LDA #$0002
//   $B6:EB0A  9D 2D 15     STA $152D,X
//   $B6:EB0D  A9 00 00     LDA #$0000
//   $B6:EB10  99 89 0E     STA $0E89,Y
//   $B6:EB13  99 25 0F     STA $0F25,Y
//   $B6:EB16  A9 07 00     LDA #$0007
//   $B6:EB19  99 9D 10     STA $109D,Y
//   $B6:EB1C  99 A1 11     STA $11A1,Y
//   $B6:EB1F  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EAAA_ns {

using namespace boss_iii;

inline constexpr uint16_t kHeroEvent = wram::minigame::HeroStateRequest; // $1E2B

KIT_EFFECT_BODY(hero_placement) {
    const uint32_t e = kf_.entry_addr;
    lda_abs(cpu, e, wram::GameStateFlags);
    and_imm(cpu, e, 0x4000);
    if (!branch(cpu, e, cpu->flag_z)) {
        ldx_dp(cpu, e, kCur);
        lda_imm(cpu, e, 0x0002);
        sta_x(cpu, e, kSubState);
        lda_imm(cpu, e, 0x0007);
        sta_y(cpu, e, kHitFlags);
        sta_y(cpu, e, kClass);
        B3_JML(lbl::Anim_Advance);
    }
    ldx_y(cpu, e, kCtrl);
    B3_JSL(lbl::Player_GetIndexOffset_Far);
    lda_y(cpu, e, kAttr);
    and_imm(cpu, e, 0xBFFF);
    sta_y(cpu, e, kAttr);
    lda_x(cpu, e, kW145D);
    if (!branch(cpu, e, !cpu->flag_z)) { // not started: post the event, take the hero's x
        lda_imm(cpu, e, 0x0003);
        sta_abs(cpu, e, kHeroEvent);
        lda_y(cpu, e, kX);
    }
    cmp_imm(cpu, e, 0x007E);
    if (!branch(cpu, e, cpu->flag_c)) {
        adc_imm(cpu, e, 0x0003);
        branch(cpu, e, true);
    } else {
        cmp_imm(cpu, e, 0x0082);
        if (!branch(cpu, e, !cpu->flag_c)) sbc_imm(cpu, e, 0x0003);
    }
    sta_y(cpu, e, kX);
    sta_x(cpu, e, kW145D);
    lda_abs(cpu, e, kHeroEvent);
    and_imm(cpu, e, 0x0003);
    if (!branch(cpu, e, !cpu->flag_z)) {
        ldx_dp(cpu, e, kCur);
        lda_imm(cpu, e, 0x0002);
        sta_x(cpu, e, kSubState);
    }
    lda_imm(cpu, e, 0x0000);
    sta_y(cpu, e, kXSpeed);
    sta_y(cpu, e, kXTarget);
    lda_imm(cpu, e, 0x0007);
    sta_y(cpu, e, kHitFlags);
    sta_y(cpu, e, kClass);
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6EAAA_ns

int CODE_B6EAAA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EAAA_M0X0", 0xB6EAAA, CODE_B6EAAA_ns::hero_placement);
}
