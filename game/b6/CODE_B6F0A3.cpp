// Boss rise-and-exit, exit: the y speed takes the partner's step $0F8D
// (16-bit, no cap), the boss moves (Sprite_ApplyVelocity_Map), and when y +
// $40 (16-bit sum) lies below the partner's y (unsigned) the long jump to
// Sprite_Despawn removes it; otherwise the long jump to the contact test
// CODE_BFC6EE. The sub-state never changes here.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs.
//
// precision: effect
//
//   $B6:F0A3  BB           TYX
//   $B6:F0A4  BC ED 0D     LDY $0DED,X
//   $B6:F0A7  BD F1 0E     LDA $0EF1,X
//   $B6:F0AA  18           CLC
//   $B6:F0AB  79 8D 0F     ADC $0F8D,Y
//   $B6:F0AE  9D F1 0E     STA $0EF1,X
//   $B6:F0B1  20 90 93     JSR $9390
//   $B6:F0B4  BD C1 0B     LDA $0BC1,X
//   $B6:F0B7  18           CLC
//   $B6:F0B8  69 40 00     ADC #$0040
//   $B6:F0BB  D9 C1 0B     CMP $0BC1,Y
//   $B6:F0BE  B0 04        BCS $F0C4
//   $B6:F0C0  5C 76 F4 BD  JML $BD:F476
//   $B6:F0C4  5C EE C6 BF  JML $BF:C6EE
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6F0A3_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(leave) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    ldy_x(cpu, e, kCtrl);
    lda_x(cpu, e, kYSpeed);
    clc(cpu, e);
    adc_y(cpu, e, kYTarget);
    sta_x(cpu, e, kYSpeed);
    B3_JSR(lbl::Sprite_ApplyVelocity_Map);
    lda_x(cpu, e, kY);
    clc(cpu, e);
    adc_imm(cpu, e, 0x0040);
    op(cpu, e, 0xD9);
    kit_cmp16(cpu, rd_y(cpu, e, kY)); // CMP $0BC1,Y
    if (!branch(cpu, e, cpu->flag_c)) B3_JML(lbl::Sprite_Despawn);
    B3_JML(lbl::CODE_BFC6EE);
}

} // namespace CODE_B6F0A3_ns

int CODE_B6F0A3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F0A3_M0X0", 0xB6F0A3, CODE_B6F0A3_ns::leave);
}
