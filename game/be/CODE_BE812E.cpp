// Per-frame routine runner, the common end of a tick: with a per-frame
// routine (bank word $130D,X not 0) the bank and address go to
// RoutinePointer and JML [$007A] enters the routine, whose RTL ends the
// tick; otherwise RTL. The long jump has no list of targets: the interpreter
// runs it from the jump instruction itself.
//
// Bytes reconstructed from the routine's steps; the known block addresses
// fix the instruction lengths.
//
// free bytes: $BE:8134 $7C direct page, not absolute $007C (shortest)
// free bytes: $BE:8139 $7A direct page, not absolute $007A (shortest)
// stated at: $BE:8133 RTL
// stated at: $BE:8134 block
// stated at: $BE:813B JML
//
// precision: reconstructed
//
//   $BE:812E  BD 0D 13     LDA $130D,X
//   $BE:8131  D0 01        BNE $8134
//   $BE:8133  6B           RTL
//   $BE:8134  85 7C        STA $7C
//   $BE:8136  BD 41 13     LDA $1341,X
//   $BE:8139  85 7A        STA $7A
//   $BE:813B  DC 7A 00     JML [$007A]
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE812E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE812E_M0X0", 0xBE812E);

    KIT_BLOCK(0xBE812E, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE812E, 0x130D))); // $BE:812E  LDA $130D,X
    if (kit_branch(cpu, 0xBE812E, !cpu->flag_z)) goto block_8134;       // $BE:8131  BNE $8134

    KIT_BLOCK(0xBE8133, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8133);                                                  // $BE:8133  RTL

block_8134:
    KIT_BLOCK(0xBE8134, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x85, 0xDC}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE8134, 0x7C), cpu->a);               // $BE:8134  STA $7C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8134, 0x1341))); // $BE:8136  LDA $1341,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE8134, 0x7A), cpu->a);               // $BE:8139  STA $7A
    {                                                                   // $BE:813B  JML [$007A]
        uint32_t t_ = kit_pointer_long<0x007A>(cpu);
        KIT_JMP_OTHER(t_, 0xBE813B);
    }
}
