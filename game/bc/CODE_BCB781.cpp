// Level-start WRAM clear: walks WramClearList at $BC:B7A0 (ROM data, read with
// the data bank $BC; the caller's is saved and restored) up to a word with bit
// 15 set; each 4-byte entry {start, length} sets length / 2 words from D +
// start (bank $00) to 0. Each pass ticks the frame watchdog. RTL.
//
// An entry whose length is 0 or 1 (a word count of 0, which the list format
// does not allow) clears nothing here: the console's loop, which tests the
// count after its decrement, would clear 65,536 words of bank $00, the I/O
// registers included. The listed bytes are the console's steps; the body adds
// the test.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they end where WramClearList begins ($BC:B7A0, ROM data,
// unlisted).
//
// precision: effect
//
//   $BC:B781  A0 A0 B7     LDY #$B7A0
//   $BC:B784  8B           PHB
//   $BC:B785  4B           PHK
//   $BC:B786  AB           PLB
//   $BC:B787  B9 00 00     LDA $0000,Y
//   $BC:B78A  30 12        BMI $B79E
//   $BC:B78C  AA           TAX
//   $BC:B78D  B9 02 00     LDA $0002,Y
//   $BC:B790  4A           LSR A
//   $BC:B791  74 00        STZ $00,X
//   $BC:B793  E8           INX
//   $BC:B794  E8           INX
//   $BC:B795  3A           DEC A
//   $BC:B796  D0 F9        BNE $B791
//   $BC:B798  C8           INY
//   $BC:B799  C8           INY
//   $BC:B79A  C8           INY
//   $BC:B79B  C8           INY
//   $BC:B79C  80 E9        BRA $B787
//   $BC:B79E  AB           PLB
//   $BC:B79F  6B           RTL
#include "recomp_labels.h"

namespace CODE_BCB781_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA0)); kit_ldy16(cpu, 0xB7A0);  // LDY #$B7A0
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8B)); kit_phb(cpu);  // PHB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4B)); kit_phk(cpu);  // PHK
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
L_entry:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0000)));  // LDA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_end;  // BMI $B79E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0002)));  // LDA $0002,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    if (cpu->flag_z) goto L_next; // a word count of 0: nothing to clear
L_clear:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x74)); kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), 0);  // STZ $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3A)); kit_dec_a16(cpu);  // DEC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_clear;  // BNE $B791
L_next:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC8)); kit_iny16(cpu);  // INY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC8)); kit_iny16(cpu);  // INY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC8)); kit_iny16(cpu);  // INY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC8)); kit_iny16(cpu);  // INY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_entry;  // BRA $B787
L_end:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_BCB781_ns

int CODE_BCB781_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB781_M0X0", 0xBCB781, CODE_BCB781_ns::body); }
