// State dispatcher of the boss sprite (type $70), entered every frame by the
// long jump of the type's main routine with the sprite pass's JSL frame on the
// stack. Y = CurrentSpriteSlot, A = X = twice the state word $1029,Y, then a
// jump through the 15-word state table at $B6:D92C (ROM data) to the state
// routine, which takes over the frame. A word that names none of the 15
// routines (a state word above 14 reads past the table) runs in the
// interpreter, as the console would run it.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: the state
// table follows them at $B6:D92C-$B6:D949 (ROM data, unlisted).
//
// precision: effect
//
//   $B6:D922  A4 82        LDY $82
//   $B6:D924  B9 29 10     LDA $1029,Y
//   $B6:D927  0A           ASL A
//   $B6:D928  AA           TAX
//   $B6:D929  7C 2C D9     JMP ($D92C,X)
#include "recomp_labels.h"

namespace CODE_B6D922_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA4)); kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDY $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x1029)));  // LDA $1029,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x0A)); kit_asl_a16(cpu);  // ASL A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x7C)); KIT_JMP_TABLE(0xB6D929, 0xD92C, lbl::CODE_B6D94A, lbl::CODE_B6D95B, lbl::CODE_B6D9F0, lbl::CODE_B6D9FF, lbl::CODE_B6DAFD, lbl::CODE_B6DB04, lbl::CODE_B6DB14, lbl::CODE_B6DBFC, lbl::CODE_B6DE5A, lbl::CODE_B6E2C1, lbl::CODE_B6E6B6, lbl::CODE_B6E7D9, lbl::CODE_B6EF25, lbl::CODE_B6F02C, lbl::CODE_B6F034);  // JMP ($D92C,X)
}

} // namespace CODE_B6D922_ns

int CODE_B6D922_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D922_M0X0", 0xB6D922, CODE_B6D922_ns::body); }
