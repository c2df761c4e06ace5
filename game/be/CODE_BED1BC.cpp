// Script callback: starts animation $119 when the state word $1029,X (the
// whole word) is 4, else $117, each by a jump to Anim_Start, whose long
// return ends the callback.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the lengths: 22 bytes, which the two starts fill with long jumps to
// Anim_Start.
//
// free bytes: $BE:D1C2-$D1C3 BNE to the second start for "else" (shortest)
//
// precision: reconstructed
//
//   $BE:D1BC  BD 29 10     LDA $1029,X
//   $BE:D1BF  C9 04 00     CMP #$0004
//   $BE:D1C2  D0 07        BNE $D1CB
//   $BE:D1C4  A9 19 01     LDA #$0119
//   $BE:D1C7  5C AF 80 BE  JML $BE:80AF
//   $BE:D1CB  A9 17 01     LDA #$0117
//   $BE:D1CE  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED1BC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED1BC_M0X0", 0xBED1BC);

    KIT_BLOCK(0xBED1BC, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED1BC, 0x1029))); // $BE:D1BC  LDA $1029,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $BE:D1BF  CMP #$0004
    if (kit_branch(cpu, 0xBED1BC, !cpu->flag_z)) goto block_D1CB;        // $BE:D1C2  BNE $D1CB

    KIT_BLOCK(0xBED1C4, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0119);                                              // $BE:D1C4  LDA #$0119
    KIT_JML(lbl::Anim_Start, 0xBED1C7);                                  // $BE:D1C7  JML $BE:80AF

block_D1CB:
    KIT_BLOCK(0xBED1CB, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0117);                                              // $BE:D1CB  LDA #$0117
    KIT_JML(lbl::Anim_Start, 0xBED1CE);                                  // $BE:D1CE  JML $BE:80AF
}
