// React to the hero's facing (per-frame routine): Y = the active hero's slot
// (Player_GetIndexOffset_Far), X = CurrentSpriteSlot; when ($0C69,Y EOR
// $0C69,X) AND $4000 is not 0, A = $0193 and a tail jump to Anim_Start;
// otherwise the long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E5CF-$E5D0 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:E5D4-$E5D7 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
// free bytes: $BE:E5C4-$E5C5 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:E5C0  22 9C 9B 80  JSL $80:9B9C
//   $BE:E5C4  A6 82        LDX $82
//   $BE:E5C6  B9 69 0C     LDA $0C69,Y
//   $BE:E5C9  5D 69 0C     EOR $0C69,X
//   $BE:E5CC  29 00 40     AND #$4000
//   $BE:E5CF  F0 07        BEQ $E5D8
//   $BE:E5D1  A9 93 01     LDA #$0193
//   $BE:E5D4  5C AF 80 BE  JML $BE:80AF
//   $BE:E5D8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE5C0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE5C0_M0X0", 0xBEE5C0);

    KIT_BLOCK(0xBEE5C0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBEE5C0);                   // $BE:E5C0  JSL $80:9B9C

    KIT_BLOCK(0xBEE5C4, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x5D, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEE5C4, 0x82))); // $BE:E5C4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEE5C4, 0x0C69))); // $BE:E5C6  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE5C4, 0x0C69))); // $BE:E5C9  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BE:E5CC  AND #$4000
    if (kit_branch(cpu, 0xBEE5C4, cpu->flag_z)) goto block_E5D8;         // $BE:E5CF  BEQ $E5D8

    KIT_BLOCK(0xBEE5D1, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0193);                                              // $BE:E5D1  LDA #$0193
    KIT_JML(lbl::Anim_Start, 0xBEE5D4);                                  // $BE:E5D4  JML $BE:80AF

block_E5D8:
    KIT_BLOCK(0xBEE5D8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE5D8);                                                   // $BE:E5D8  RTL
}
