// Boss rise-and-exit, rise to the partner's height: the y speed takes the
// partner's step $0F8D (16-bit, no cap), the boss moves
// (Sprite_ApplyVelocity_Map), and once the partner's y is at or above its
// own (unsigned) it is put on the partner's y, thrown at $0600, the
// sub-state moves on by one, the screen shakes with strength $0800
// (CODE_BE96FA) and sound $1E is requested. The long jump to the contact
// test CODE_BFC6EE ends every frame.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6F0A3 exactly.
//
// precision: effect
//
//   $B6:F06C  BB           TYX
//   $B6:F06D  BC ED 0D     LDY $0DED,X
//   $B6:F070  BD F1 0E     LDA $0EF1,X
//   $B6:F073  18           CLC
//   $B6:F074  79 8D 0F     ADC $0F8D,Y
//   $B6:F077  9D F1 0E     STA $0EF1,X
//   $B6:F07A  20 90 93     JSR $9390
//   $B6:F07D  B9 C1 0B     LDA $0BC1,Y
//   $B6:F080  DD C1 0B     CMP $0BC1,X
//   $B6:F083  90 1A        BCC $F09F
//   $B6:F085  9D C1 0B     STA $0BC1,X
//   $B6:F088  A9 00 06     LDA #$0600
//   $B6:F08B  9D F1 0E     STA $0EF1,X
//   $B6:F08E  FE 2D 15     INC $152D,X
//   $B6:F091  A9 00 08     LDA #$0800
//   $B6:F094  22 FA 96 BE  JSL $BE:96FA
//   $B6:F098  A9 1E 00     LDA #$001E
//   $B6:F09B  22 09 FB BF  JSL $BF:FB09
//   $B6:F09F  5C EE C6 BF  JML $BF:C6EE
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6F06C_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(rise) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    ldy_x(cpu, e, kCtrl);
    lda_x(cpu, e, kYSpeed);
    clc(cpu, e);
    adc_y(cpu, e, kYTarget);
    sta_x(cpu, e, kYSpeed);
    B3_JSR(lbl::Sprite_ApplyVelocity_Map);
    lda_y(cpu, e, kY);
    cmp_x(cpu, e, kY);
    if (!branch(cpu, e, !cpu->flag_c)) {
        sta_x(cpu, e, kY);
        lda_imm(cpu, e, 0x0600);
        sta_x(cpu, e, kYSpeed);
        inc_x(cpu, e, kSubState);
        lda_imm(cpu, e, 0x0800);
        B3_JSL(lbl::CODE_BE96FA);
        lda_imm(cpu, e, 0x001E);
        B3_JSL(lbl::Sound_QueueSFX_Far);
    }
    B3_JML(lbl::CODE_BFC6EE);
}

} // namespace CODE_B6F06C_ns

int CODE_B6F06C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F06C_M0X0", 0xB6F06C, CODE_B6F06C_ns::rise);
}
