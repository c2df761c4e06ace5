// Per-frame routine runner, the common end of a tick: with a per-frame
// routine (bank word $130D,X not 0) the bank and address go to
// RoutinePointer and JML [$007A] enters the routine, whose RTL ends the
// tick; otherwise RTL. The long jump has no list of targets: the interpreter
// runs it from the jump instruction itself.
//
// Bytes reconstructed from the routine's steps; the known block addresses
// fix the instruction lengths.
//
// precision: instruction
//
//   $BE:812E  BD 0D 13     LDA $130D,X
//   $BE:8131  D0 01        BNE $8134
//   $BE:8133  6B           RTL
//   $BE:8134  85 7C        STA $7C
//   $BE:8136  BD 41 13     LDA $1341,X
//   $BE:8139  85 7A        STA $7A
//   $BE:813B  DC 7A 00     JML [$007A]
#include "recomp_labels.h"
#include "wram/animation.h"

int CODE_BE812E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE812E_M0X0", 0xBE812E);

    KIT_BLOCK(0xBE812E, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_charge_page_cross(cpu, 0xBE812E, wram::AnimRoutineBank, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimRoutineBank))); // LDA $130D,X
    if (!cpu->flag_z) {                                                 // BNE $8134
        kit_charge_branch(cpu, 0xBE812E);
        goto block_8134;
    }

    KIT_BLOCK(0xBE8133, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8133);                                                  // RTL: no per-frame routine

block_8134:
    KIT_BLOCK(0xBE8134, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x85, 0xDC}));
    kit_charge_dp(cpu, 0xBE8134);
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer + 2), cpu->a);      // STA $7C
    kit_charge_page_cross(cpu, 0xBE8134, wram::AnimRoutineAddress, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimRoutineAddress))); // LDA $1341,X
    kit_charge_dp(cpu, 0xBE8134);
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer), cpu->a);          // STA $7A
    // JML [$007A]: the interpreter takes the jump at its own address.
    KIT_JMP_OTHER(0xBE813B, 0xBE813B);
}
