// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler decrements the word
// at $BB:Y + 0, or $BB:Y + 4 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 3 bytes before the next label ($BC:B615), which stay unlisted.
//
// precision: effect
//
//   $BC:B5F6  8B           PHB
//   $BC:B5F7  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B5FB  AD 00 05     LDA $0500
//   $BC:B5FE  30 09        BMI $B609
//   $BC:B600  B9 00 00     LDA $0000,Y
//   $BC:B603  3A           DEC A
//   $BC:B604  99 00 00     STA $0000,Y
//   $BC:B607  AB           PLB
//   $BC:B608  60           RTS
//   $BC:B609  B9 04 00     LDA $0004,Y
//   $BC:B60C  3A           DEC A
//   $BC:B60D  99 04 00     STA $0004,Y
//   $BC:B610  AB           PLB
//   $BC:B611  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB5F6_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8B)); kit_phb(cpu);  // PHB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BBA6EF);  // JSL $BB:A6EF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_held;  // BMI $B609
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0000)));  // LDA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3A)); kit_dec_a16(cpu);  // DEC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);  // STA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_held:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0004)));  // LDA $0004,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3A)); kit_dec_a16(cpu);  // DEC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);  // STA $0004,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB5F6_ns

int CODE_BCB5F6_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB5F6_M0X0", 0xBCB5F6, CODE_BCB5F6_ns::body); }
