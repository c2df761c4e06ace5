// Select previous: from SelectedSpriteSlot ($1E45) the walk steps down by 2
// through the main slot offsets ($32 after 0) and picks the first slot whose
// type word $0D45 is 3 (stored in $1E45), the start itself examined last; it
// ends without a store back at the start. X = the last offset examined, A its
// type word. RTS.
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
//   $BC:ADBF  AE 45 1E     LDX $1E45
//   $BC:ADC2  CA           DEX
//   $BC:ADC3  CA           DEX
//   $BC:ADC4  10 03        BPL $ADC9
//   $BC:ADC6  A2 32 00     LDX #$0032
//   $BC:ADC9  BD 45 0D     LDA $0D45,X
//   $BC:ADCC  C9 03 00     CMP #$0003
//   $BC:ADCF  F0 06        BEQ $ADD7
//   $BC:ADD1  EC 45 1E     CPX $1E45
//   $BC:ADD4  D0 EC        BNE $ADC2
//   $BC:ADD6  60           RTS
//   $BC:ADD7  8E 45 1E     STX $1E45
//   $BC:ADDA  60           RTS
#include "recomp_labels.h"

namespace CODE_BCADBF_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    int steps = 0;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAE)); kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));  // LDX $1E45
L_walk:;
    if (++steps > 26) KIT_RTS(e); // no start offset of the walk: stop after 26 offsets
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xCA)); kit_dex16(cpu);  // DEX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xCA)); kit_dex16(cpu);  // DEX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_test;  // BPL $ADC9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA2)); kit_ldx16(cpu, 0x0032);  // LDX #$0032
L_test:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0D45)));  // LDA $0D45,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0003);  // CMP #$0003
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_pick;  // BEQ $ADD7
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xEC)); kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));  // CPX $1E45
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_walk;  // BNE $ADC2
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_pick:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8E)); kit_wr16(cpu, kit_abs(cpu, 0x1E45), cpu->x);  // STX $1E45
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCADBF_ns

int CODE_BCADBF_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCADBF_M0X0", 0xBCADBF, CODE_BCADBF_ns::body); }
