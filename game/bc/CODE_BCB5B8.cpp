// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler decrements the word
// at $BB:Y + 2, or $BB:Y + 6 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 3 bytes before the next label ($BC:B5D7), which stay unlisted.
//
// precision: effect
//
//   $BC:B5B8  8B           PHB
//   $BC:B5B9  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B5BD  AD 00 05     LDA $0500
//   $BC:B5C0  30 09        BMI $B5CB
//   $BC:B5C2  B9 02 00     LDA $0002,Y
//   $BC:B5C5  3A           DEC A
//   $BC:B5C6  99 02 00     STA $0002,Y
//   $BC:B5C9  AB           PLB
//   $BC:B5CA  60           RTS
//   $BC:B5CB  B9 06 00     LDA $0006,Y
//   $BC:B5CE  3A           DEC A
//   $BC:B5CF  99 06 00     STA $0006,Y
//   $BC:B5D2  AB           PLB
//   $BC:B5D3  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB5B8_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8B)); kit_phb(cpu);  // PHB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BBA6EF);  // JSL $BB:A6EF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_held;  // BMI $B5CB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0002)));  // LDA $0002,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3A)); kit_dec_a16(cpu);  // DEC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);  // STA $0002,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_held:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0006)));  // LDA $0006,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3A)); kit_dec_a16(cpu);  // DEC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);  // STA $0006,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB5B8_ns

int CODE_BCB5B8_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB5B8_M0X0", 0xBCB5B8, CODE_BCB5B8_ns::body); }
