// Boss dash, sub-state 2 (return): the braking step CODE_B6EFEC, DashFrameCount $14C5 - 1, then
// the move within the arena and the target test CODE_B6F012. Not there: Anim_Advance and the long
// jump to the contact test CODE_BFC6EE. Reached or passed: the sub-state on by one, x =
// BossTargetX $0FC1, DashFrameCount = 0, and the long jump to Anim_Start restarts the animation
// $10D1 now playing (no contact test in that frame).
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EFEB exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:EFC4  BB           TYX
//   $B6:EFC5  20 EC EF     JSR $EFEC
//   $B6:EFC8  DE C5 14     DEC $14C5,X
//   $B6:EFCB  20 12 F0     JSR $F012
//   $B6:EFCE  B0 08        BCS $EFD8
//   $B6:EFD0  22 E1 80 BE  JSL $BE:80E1
//   $B6:EFD4  5C EE C6 BF  JML $BF:C6EE
//   $B6:EFD8  FE 2D 15     INC $152D,X
//   $B6:EFDB  BD C1 0F     LDA $0FC1,X
//   $B6:EFDE  9D 19 0B     STA $0B19,X
//   $B6:EFE1  9E C5 14     STZ $14C5,X
//   $B6:EFE4  BD D1 10     LDA $10D1,X
//   $B6:EFE7  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EFC4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EFC4_M0X0", 0xB6EFC4);

    KIT_BLOCK(0xB6EFC4, kit_cycles(kW16, kW16, {0xBB, 0x20}));
    kit_tyx16(cpu);                                                      // $B6:EFC4  TYX
    KIT_JSR(lbl::CODE_B6EFEC, 0xB6EFC5);                                 // $B6:EFC5  JSR $EFEC

    KIT_BLOCK(0xB6EFC8, kit_cycles(kW16, kW16, {0xDE, 0x20}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x14C5));                              // $B6:EFC8  DEC $14C5,X
    KIT_JSR(lbl::CODE_B6F012, 0xB6EFCB);                                 // $B6:EFCB  JSR $F012

    KIT_BLOCK(0xB6EFCE, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6EFCE, cpu->flag_c)) goto block_EFD8;         // $B6:EFCE  BCS $EFD8

    KIT_BLOCK(0xB6EFD0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6EFD0);                                // $B6:EFD0  JSL $BE:80E1

    KIT_BLOCK(0xB6EFD4, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BFC6EE, 0xB6EFD4);                                 // $B6:EFD4  JML $BF:C6EE

block_EFD8:
    KIT_BLOCK(0xB6EFD8, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0x9D, 0x9E, 0xBD, 0x5C}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:EFD8  INC $152D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EFD8, 0x0FC1))); // $B6:EFDB  LDA $0FC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:EFDE  STA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $B6:EFE1  STZ $14C5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EFD8, 0x10D1)));  // $B6:EFE4  LDA $10D1,X
    KIT_JML(lbl::Anim_Start, 0xB6EFE7);                                  // $B6:EFE7  JML $BE:80AF
}
