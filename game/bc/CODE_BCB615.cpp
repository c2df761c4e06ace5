// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler increments the word
// at $BB:Y + 0, or $BB:Y + 4 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 3 bytes before the next label ($BC:B634), which stay unlisted.
//
// precision: effect
//
//   $BC:B615  8B           PHB
//   $BC:B616  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B61A  AD 00 05     LDA $0500
//   $BC:B61D  30 09        BMI $B628
//   $BC:B61F  B9 00 00     LDA $0000,Y
//   $BC:B622  1A           INC A
//   $BC:B623  99 00 00     STA $0000,Y
//   $BC:B626  AB           PLB
//   $BC:B627  60           RTS
//   $BC:B628  B9 04 00     LDA $0004,Y
//   $BC:B62B  1A           INC A
//   $BC:B62C  99 04 00     STA $0004,Y
//   $BC:B62F  AB           PLB
//   $BC:B630  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB615_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8B)); kit_phb(cpu);  // PHB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BBA6EF);  // JSL $BB:A6EF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_held;  // BMI $B628
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0000)));  // LDA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x1A)); kit_inc_a16(cpu);  // INC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);  // STA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_held:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0004)));  // LDA $0004,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x1A)); kit_inc_a16(cpu);  // INC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);  // STA $0004,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB615_ns

int CODE_BCB615_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB615_M0X0", 0xBCB615, CODE_BCB615_ns::body); }
