// Frame step down of the positioning mode: the step (dp $76) is 4, or 16 while
// A ($0500 bit 7) is held; the display frame $0D11 of the sprite in
// CurrentSpriteSlot is stepped while A or Y ($4000) is held or on a new press
// of L ($0504 AND $0020), a difference with bit 15 set storing 0. Otherwise A
// holds the last pad test (0) and X is kept. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 2 bytes before the next label ($BC:B6A9), which stay unlisted.
//
// precision: effect
//
//   $BC:B674  A9 04 00     LDA #$0004
//   $BC:B677  85 76        STA $76
//   $BC:B679  AD 00 05     LDA $0500
//   $BC:B67C  89 80 00     BIT #$0080
//   $BC:B67F  F0 07        BEQ $B688
//   $BC:B681  A9 10 00     LDA #$0010
//   $BC:B684  85 76        STA $76
//   $BC:B686  80 0D        BRA $B695
//   $BC:B688  29 00 40     AND #$4000
//   $BC:B68B  D0 08        BNE $B695
//   $BC:B68D  AD 04 05     LDA $0504
//   $BC:B690  29 20 00     AND #$0020
//   $BC:B693  F0 11        BEQ $B6A6
//   $BC:B695  A6 82        LDX $82
//   $BC:B697  BD 11 0D     LDA $0D11,X
//   $BC:B69A  38           SEC
//   $BC:B69B  E5 76        SBC $76
//   $BC:B69D  10 04        BPL $B6A3
//   $BC:B69F  9E 11 0D     STZ $0D11,X
//   $BC:B6A2  60           RTS
//   $BC:B6A3  9D 11 0D     STA $0D11,X
//   $BC:B6A6  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB674_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0004);  // LDA #$0004
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x76), cpu->a);  // STA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x89)); kit_bit_imm16(cpu, 0x0080);  // BIT #$0080
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_noa;  // BEQ $B688
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0010);  // LDA #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x76), cpu->a);  // STA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_step;  // BRA $B695
L_noa:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x4000);  // AND #$4000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_step;  // BNE $B695
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));  // LDA $0504
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0020);  // AND #$0020
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $B6A6
L_step:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0D11)));  // LDA $0D11,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE5)); kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // SBC $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_store;  // BPL $B6A3
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);  // STZ $0D11,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);  // STA $0D11,X
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB674_ns

int CODE_BCB674_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB674_M0X0", 0xBCB674, CODE_BCB674_ns::body); }
