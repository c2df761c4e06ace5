// Frame step up of the positioning mode: the step (dp $76) is 4, or 16 while A
// ($0500 bit 7) is held; the display frame $0D11 of the sprite in
// CurrentSpriteSlot is stepped while A or Y ($4000) is held or on a new press
// of R ($0504 AND $0010), a sum whose difference from $2AF4 has bit 15 clear
// storing $2AF0. Otherwise A holds the last pad test (0) and X is kept. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 6 bytes before the next label ($BC:B6E4), which stay unlisted.
//
// precision: effect
//
//   $BC:B6A9  A9 04 00     LDA #$0004
//   $BC:B6AC  85 76        STA $76
//   $BC:B6AE  AD 00 05     LDA $0500
//   $BC:B6B1  89 80 00     BIT #$0080
//   $BC:B6B4  F0 07        BEQ $B6BD
//   $BC:B6B6  A9 10 00     LDA #$0010
//   $BC:B6B9  85 76        STA $76
//   $BC:B6BB  80 0D        BRA $B6CA
//   $BC:B6BD  29 00 40     AND #$4000
//   $BC:B6C0  D0 08        BNE $B6CA
//   $BC:B6C2  AD 04 05     LDA $0504
//   $BC:B6C5  29 10 00     AND #$0010
//   $BC:B6C8  F0 13        BEQ $B6DD
//   $BC:B6CA  A6 82        LDX $82
//   $BC:B6CC  BD 11 0D     LDA $0D11,X
//   $BC:B6CF  18           CLC
//   $BC:B6D0  65 76        ADC $76
//   $BC:B6D2  C9 F4 2A     CMP #$2AF4
//   $BC:B6D5  30 03        BMI $B6DA
//   $BC:B6D7  A9 F0 2A     LDA #$2AF0
//   $BC:B6DA  9D 11 0D     STA $0D11,X
//   $BC:B6DD  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB6A9_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0004);  // LDA #$0004
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x76), cpu->a);  // STA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x89)); kit_bit_imm16(cpu, 0x0080);  // BIT #$0080
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_noa;  // BEQ $B6BD
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0010);  // LDA #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x76), cpu->a);  // STA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_step;  // BRA $B6CA
L_noa:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x4000);  // AND #$4000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_step;  // BNE $B6CA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));  // LDA $0504
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0010);  // AND #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $B6DD
L_step:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0D11)));  // LDA $0D11,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x65)); kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // ADC $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x2AF4);  // CMP #$2AF4
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_store;  // BMI $B6DA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x2AF0);  // LDA #$2AF0
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);  // STA $0D11,X
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB6A9_ns

int CODE_BCB6A9_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB6A9_M0X0", 0xBCB6A9, CODE_BCB6A9_ns::body); }
