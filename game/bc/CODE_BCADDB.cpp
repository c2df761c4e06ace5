// Select next: from SelectedSpriteSlot ($1E45) the walk steps up by 2 through
// the main slot offsets (0 after $32, by the sign of X - $34) and picks the
// first slot whose type word $0D45 is 3 (stored in $1E45), the start itself
// examined last; it ends without a store back at the start. X = the last
// offset examined, A its type word. RTS.
//
// A start that is not one of the even offsets 0 to $32 would never come back
// to itself: the walk ends after 26 steps whatever it started from.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:ADDB  AE 45 1E     LDX $1E45
//   $BC:ADDE  E8           INX
//   $BC:ADDF  E8           INX
//   $BC:ADE0  E0 34 00     CPX #$0034
//   $BC:ADE3  30 03        BMI $ADE8
//   $BC:ADE5  A2 00 00     LDX #$0000
//   $BC:ADE8  BD 45 0D     LDA $0D45,X
//   $BC:ADEB  C9 03 00     CMP #$0003
//   $BC:ADEE  F0 06        BEQ $ADF6
//   $BC:ADF0  EC 45 1E     CPX $1E45
//   $BC:ADF3  D0 E9        BNE $ADDE
//   $BC:ADF5  60           RTS
//   $BC:ADF6  8E 45 1E     STX $1E45
//   $BC:ADF9  60           RTS
#include "recomp_labels.h"

namespace CODE_BCADDB_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    int steps = 0;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAE)); kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));  // LDX $1E45
L_walk:;
    if (++steps > 26) KIT_RTS(e); // no start offset of the walk: stop after 26 offsets
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE0)); kit_cpx16(cpu, 0x0034);  // CPX #$0034
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_test;  // BMI $ADE8
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA2)); kit_ldx16(cpu, 0x0000);  // LDX #$0000
L_test:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0D45)));  // LDA $0D45,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0003);  // CMP #$0003
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_pick;  // BEQ $ADF6
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xEC)); kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));  // CPX $1E45
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_walk;  // BNE $ADDE
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_pick:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8E)); kit_wr16(cpu, kit_abs(cpu, 0x1E45), cpu->x);  // STX $1E45
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCADDB_ns

int CODE_BCADDB_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCADDB_M0X0", 0xBCADDB, CODE_BCADDB_ns::body); }
