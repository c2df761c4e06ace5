// Step-script boss, run start: the contact test CODE_BFC6EE (carry not
// used); the sub-state on by one, y speed 0; target x = the controller's
// $0DB9 while the boss's flip bit is set, else its $0FC1; x speed = the
// controller's run speed $0E89, negated while the flip bit is set; the
// controller's speed then grows by its step $0F25 (16-bit, no limit); the
// long jump to Anim_Start starts animation $1A5.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6E90A exactly.
//
// precision: effect
//
//   $B6:E8D0  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E8D4  A6 82        LDX $82
//   $B6:E8D6  FE 2D 15     INC $152D,X
//   $B6:E8D9  9E F1 0E     STZ $0EF1,X
//   $B6:E8DC  BC ED 0D     LDY $0DED,X
//   $B6:E8DF  B9 C1 0F     LDA $0FC1,Y
//   $B6:E8E2  3C 69 0C     BIT $0C69,X
//   $B6:E8E5  50 03        BVC $E8EA
//   $B6:E8E7  B9 B9 0D     LDA $0DB9,Y
//   $B6:E8EA  9D C1 0F     STA $0FC1,X
//   $B6:E8ED  B9 89 0E     LDA $0E89,Y
//   $B6:E8F0  50 04        BVC $E8F6
//   $B6:E8F2  49 FF FF     EOR #$FFFF
//   $B6:E8F5  1A           INC A
//   $B6:E8F6  9D 89 0E     STA $0E89,X
//   $B6:E8F9  B9 89 0E     LDA $0E89,Y
//   $B6:E8FC  18           CLC
//   $B6:E8FD  79 25 0F     ADC $0F25,Y
//   $B6:E900  99 89 0E     STA $0E89,Y
//   $B6:E903  A9 A5 01     LDA #$01A5
//   $B6:E906  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E8D0_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(run_start) {
    const uint32_t e = kf_.entry_addr;
    B3_JSL(lbl::CODE_BFC6EE);
    ldx_dp(cpu, e, kCur);
    inc_x(cpu, e, kSubState);
    stz_x(cpu, e, kYSpeed);
    ldy_x(cpu, e, kCtrl);
    lda_y(cpu, e, kTargetX);
    bit_x(cpu, e, kAttr);
    if (!branch(cpu, e, !cpu->flag_v)) lda_y(cpu, e, kXFrac);
    sta_x(cpu, e, kTargetX);
    lda_y(cpu, e, kXSpeed);
    if (!branch(cpu, e, !cpu->flag_v)) {
        eor_imm(cpu, e, 0xFFFF);
        inc_a(cpu, e);
    }
    sta_x(cpu, e, kXSpeed);
    lda_y(cpu, e, kXSpeed);
    clc(cpu, e);
    adc_y(cpu, e, kXTarget);
    sta_y(cpu, e, kXSpeed);
    lda_imm(cpu, e, 0x01A5);
    B3_JML(lbl::Anim_Start);
}

} // namespace CODE_B6E8D0_ns

int CODE_B6E8D0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E8D0_M0X0", 0xB6E8D0, CODE_B6E8D0_ns::run_start);
}
