// Barrel cannon swinging state: on a fire request or a newly pressed fire
// button (CODE_BFE818) it branches into the fire trigger CODE_BFE6B0; else
// the travel step and one turning step toward the high byte of $14C5
// (CODE_BFE7D6); short of it the display frame and the carried hero; on
// arrival those two, the travel start (CODE_BFE73A), the two bytes of $14C5
// exchanged, state 11 with a frame timer of 4 and the camera offset
// (CODE_BFE44C). RTL.
//
// Bytes reconstructed from the routine's steps; its calls and the next
// label's address fix the lengths.
// free bytes: $BF:E6E9 BCS to the arrival path over the carry-clear path's calls and RTL (shortest)
//
// precision: reconstructed
//
//   $BF:E6DE  20 18 E8     JSR $E818
//   $BF:E6E1  D0 CD        BNE $E6B0
//   $BF:E6E3  20 F1 E8     JSR $E8F1
//   $BF:E6E6  20 D6 E7     JSR $E7D6
//   $BF:E6E9  B0 07        BCS $E6F2
//   $BF:E6EB  20 70 E7     JSR $E770
//   $BF:E6EE  20 5B E7     JSR $E75B
//   $BF:E6F1  6B           RTL
//   $BF:E6F2  20 70 E7     JSR $E770
//   $BF:E6F5  20 5B E7     JSR $E75B
//   $BF:E6F8  20 3A E7     JSR $E73A
//   $BF:E6FB  BD C5 14     LDA $14C5,X
//   $BF:E6FE  EB           XBA
//   $BF:E6FF  9D C5 14     STA $14C5,X
//   $BF:E702  A9 0B 00     LDA #$000B
//   $BF:E705  9D 29 10     STA $1029,X
//   $BF:E708  A9 04 00     LDA #$0004
//   $BF:E70B  9D F9 14     STA $14F9,X
//   $BF:E70E  20 4C E4     JSR $E44C
//   $BF:E711  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE6DE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE6DE_M0X0", 0xBFE6DE);

    KIT_BLOCK(0xBFE6DE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE818, 0xBFE6DE);                                 // $BF:E6DE  JSR $E818

    KIT_BLOCK(0xBFE6E1, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0xBFE6E1, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFE6B0, 0xBFE6E1); // $BF:E6E1  BNE $E6B0

    KIT_BLOCK(0xBFE6E3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE6E3);                                 // $BF:E6E3  JSR $E8F1

    KIT_BLOCK(0xBFE6E6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE7D6, 0xBFE6E6);                                 // $BF:E6E6  JSR $E7D6

    KIT_BLOCK(0xBFE6E9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFE6E9, cpu->flag_c)) goto block_E6F2;         // $BF:E6E9  BCS $E6F2

    KIT_BLOCK(0xBFE6EB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE6EB);                                 // $BF:E6EB  JSR $E770

    KIT_BLOCK(0xBFE6EE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE6EE);                                 // $BF:E6EE  JSR $E75B

    KIT_BLOCK(0xBFE6F1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE6F1);                                                   // $BF:E6F1  RTL

block_E6F2:
    KIT_BLOCK(0xBFE6F2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE6F2);                                 // $BF:E6F2  JSR $E770

    KIT_BLOCK(0xBFE6F5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE6F5);                                 // $BF:E6F5  JSR $E75B

    KIT_BLOCK(0xBFE6F8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE73A, 0xBFE6F8);                                 // $BF:E6F8  JSR $E73A

    KIT_BLOCK(0xBFE6FB, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE6FB, 0x14C5))); // $BF:E6FB  LDA $14C5,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:E6FE  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BF:E6FF  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, 0x000B);                                    // $BF:E702  LDA #$000B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E705  STA $1029,X
    kit_lda16(cpu, 0x0004);                                              // $BF:E708  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:E70B  STA $14F9,X
    KIT_JSR(lbl::CODE_BFE44C, 0xBFE70E);                                 // $BF:E70E  JSR $E44C

    KIT_BLOCK(0xBFE711, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE711);                                                   // $BF:E711  RTL
}
