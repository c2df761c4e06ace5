// Hero per-frame routine: $0E89,X = 0; with a pending event ($1595,X not 0)
// the event is cleared and A = $62, a long jump to Player_SetAnimation;
// otherwise the long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8C88-$8C89 BNE over an RTL for "0: RTL" (shortest)
//
// precision: reconstructed
//
//   $BE:8C82  9E 89 0E     STZ $0E89,X
//   $BE:8C85  BD 95 15     LDA $1595,X
//   $BE:8C88  D0 01        BNE $8C8B
//   $BE:8C8A  6B           RTL
//   $BE:8C8B  9E 95 15     STZ $1595,X
//   $BE:8C8E  A9 62 00     LDA #$0062
//   $BE:8C91  5C A4 80 BE  JML $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8C82_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8C82_M0X0", 0xBE8C82);

    KIT_BLOCK(0xBE8C82, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                           // $BE:8C82  STZ $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8C82, 0x1595))); // $BE:8C85  LDA $1595,X
    if (kit_branch(cpu, 0xBE8C82, !cpu->flag_z)) goto block_8C8B;       // $BE:8C88  BNE $8C8B

    KIT_BLOCK(0xBE8C8A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8C8A);                                                  // $BE:8C8A  RTL

block_8C8B:
    KIT_BLOCK(0xBE8C8B, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x5C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                           // $BE:8C8B  STZ $1595,X
    kit_lda16(cpu, 0x0062);                                             // $BE:8C8E  LDA #$0062
    KIT_JML(lbl::Player_SetAnimation, 0xBE8C91);                        // $BE:8C91  JML $BE:80A4
}
