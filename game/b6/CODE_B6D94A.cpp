// Entry state of the boss (Y = the boss slot): keeps the link $1375 (the slot
// offset of another sprite) in $14F9, replaces $1375 with that sprite's x
// position (the patrol centre), advances the state word $1029 by one and falls
// into the hittable state CODE_B6D95B in the same frame, with Y still holding
// the link.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:D94A  BB           TYX
//   $B6:D94B  BD 75 13     LDA $1375,X
//   $B6:D94E  9D F9 14     STA $14F9,X
//   $B6:D951  A8           TAY
//   $B6:D952  B9 19 0B     LDA $0B19,Y
//   $B6:D955  9D 75 13     STA $1375,X
//   $B6:D958  FE 29 10     INC $1029,X
#include "recomp_labels.h"

namespace CODE_B6D94A_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBB)); kit_tyx16(cpu);  // TYX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x1375)));  // LDA $1375,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);  // STA $14F9,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA8)); kit_tay16(cpu);  // TAY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0B19)));  // LDA $0B19,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);  // STA $1375,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xFE)); kit_inc16(cpu, kit_abs_x(cpu, 0x1029));  // INC $1029,X
    KIT_JMP(lbl::CODE_B6D95B, e);  // falls into CODE_B6D95B
}

} // namespace CODE_B6D94A_ns

int CODE_B6D94A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D94A_M0X0", 0xB6D94A, CODE_B6D94A_ns::body); }
