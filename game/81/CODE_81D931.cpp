// Per-frame call of a script's object (X = the slot): without a per-frame
// routine ($130D,X = 0) it returns; otherwise RoutinePointer = the bank
// ($7C-$7D = $130D,X) and address ($7A = $1341,X) and the long jump
// through it, which has no compiled targets: the interpreter runs it
// from $81:D93E and runs on to the routine's return, on this frame.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths.
//
// precision: effect
//
//   $81:D931  BD 0D 13     LDA $130D,X
//   $81:D934  D0 01        BNE $D937
//   $81:D936  6B           RTL
//   $81:D937  85 7C        STA $7C
//   $81:D939  BD 41 13     LDA $1341,X
//   $81:D93C  85 7A        STA $7A
//   $81:D93E  DC 7A 00     JML [$007A]
#include "recomp_labels.h"
#include "wram/animation.h"

namespace CODE_81D931_ns {

KIT_EFFECT_BODY(per_frame) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimRoutineBank)));
    if (cpu->flag_z) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW16, kW16, {0x85, 0xBD, 0x85}));
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer + 2), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimRoutineAddress)));
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer), cpu->a);
    KIT_JMP_OTHER(0x81D93E, 0x81D93E); // JML [$007A], run by the interpreter
}

} // namespace CODE_81D931_ns

int CODE_81D931_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D931_M0X0", 0x81D931, CODE_81D931_ns::per_frame); }
