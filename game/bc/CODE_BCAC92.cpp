// Second-controller dispatcher (RTL): dp $7E = the held buttons of pad 2
// ($0502), dp $80 = its new presses ($0506); then, each test on its own: a new
// L runs CODE_BCADBF (select previous), a new R CODE_BCADDB (select next), a
// held Left CODE_BCADFA, Right CODE_BCAE14, Up CODE_BCAE2E and Down
// CODE_BCAE48.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 83 bytes before the next label ($BC:AD2C), which stay unlisted.
//
// precision: effect
//
//   $BC:AC92  AD 02 05     LDA $0502
//   $BC:AC95  85 7E        STA $7E
//   $BC:AC97  AD 06 05     LDA $0506
//   $BC:AC9A  85 80        STA $80
//   $BC:AC9C  A5 80        LDA $80
//   $BC:AC9E  29 20 00     AND #$0020
//   $BC:ACA1  F0 03        BEQ $ACA6
//   $BC:ACA3  20 BF AD     JSR $ADBF
//   $BC:ACA6  A5 80        LDA $80
//   $BC:ACA8  29 10 00     AND #$0010
//   $BC:ACAB  F0 03        BEQ $ACB0
//   $BC:ACAD  20 DB AD     JSR $ADDB
//   $BC:ACB0  A5 7E        LDA $7E
//   $BC:ACB2  29 00 02     AND #$0200
//   $BC:ACB5  F0 03        BEQ $ACBA
//   $BC:ACB7  20 FA AD     JSR $ADFA
//   $BC:ACBA  A5 7E        LDA $7E
//   $BC:ACBC  29 00 01     AND #$0100
//   $BC:ACBF  F0 03        BEQ $ACC4
//   $BC:ACC1  20 14 AE     JSR $AE14
//   $BC:ACC4  A5 7E        LDA $7E
//   $BC:ACC6  29 00 08     AND #$0800
//   $BC:ACC9  F0 03        BEQ $ACCE
//   $BC:ACCB  20 2E AE     JSR $AE2E
//   $BC:ACCE  A5 7E        LDA $7E
//   $BC:ACD0  29 00 04     AND #$0400
//   $BC:ACD3  F0 03        BEQ $ACD8
//   $BC:ACD5  20 48 AE     JSR $AE48
//   $BC:ACD8  6B           RTL
#include "recomp_labels.h"

namespace CODE_BCAC92_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0502)));  // LDA $0502
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x7E), cpu->a);  // STA $7E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0506)));  // LDA $0506
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x80), cpu->a);  // STA $80
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x80)));  // LDA $80
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0020);  // AND #$0020
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_next;  // BEQ $ACA6
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCADBF);  // JSR $ADBF
L_next:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x80)));  // LDA $80
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0010);  // AND #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_left;  // BEQ $ACB0
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCADDB);  // JSR $ADDB
L_left:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x7E)));  // LDA $7E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0200);  // AND #$0200
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_right;  // BEQ $ACBA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCADFA);  // JSR $ADFA
L_right:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x7E)));  // LDA $7E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0100);  // AND #$0100
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_up;  // BEQ $ACC4
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCAE14);  // JSR $AE14
L_up:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x7E)));  // LDA $7E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0800);  // AND #$0800
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_down;  // BEQ $ACCE
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCAE2E);  // JSR $AE2E
L_down:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x7E)));  // LDA $7E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0400);  // AND #$0400
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $ACD8
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCAE48);  // JSR $AE48
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_BCAC92_ns

int CODE_BCAC92_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAC92_M0X0", 0xBCAC92, CODE_BCAC92_ns::body); }
