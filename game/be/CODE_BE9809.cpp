// Script callback: while bit 0 of the slot word $1271,X is clear, starts
// hero animation $13 by a jump to Player_SetAnimation (whose RTL returns to
// this routine's caller); with bit 0 set it returns at once.
//
// Bytes reconstructed from the routine's steps; not fixed by them: the
// branch layout (here BNE to an RTL behind the jump) and the jump's form.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:9809  BD 71 12     LDA $1271,X
//   $BE:980C  29 01 00     AND #$0001
//   $BE:980F  D0 06        BNE $9817
//   $BE:9811  A9 13 00     LDA #$0013
//   $BE:9814  4C A4 80     JMP $80A4
//   $BE:9817  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9809_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9809_M0X0", 0xBE9809);

    KIT_BLOCK(0xBE9809, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9809, 0x1271))); // $BE:9809  LDA $1271,X
    kit_and16(cpu, 0x0001);                                              // $BE:980C  AND #$0001
    if (kit_branch(cpu, 0xBE9809, !cpu->flag_z)) goto block_9817;        // $BE:980F  BNE $9817

    KIT_BLOCK(0xBE9811, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0013);                                              // $BE:9811  LDA #$0013
    KIT_JMP(lbl::Player_SetAnimation, 0xBE9814);                         // $BE:9814  JMP $80A4

block_9817:
    KIT_BLOCK(0xBE9817, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9817);                                                   // $BE:9817  RTL
}
