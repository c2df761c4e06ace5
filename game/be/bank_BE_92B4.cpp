// Animation-script routine for a grounded hero: unless the sprite is off the
// ground or the zone test CODE_BE92FD claims it, plays hero animation $1A
// (action word 2 or 3, or no newer stamp with the bit-14 button held and
// flag bit 6 clear) or clears the x target speed and plays animation $19.
//
// Bytes reconstructed from the routine's steps; the known block and return
// addresses and cycle counts fix the instructions.
//
// extent: $BE:92B4-$92FC, the routine's stated addresses
// free bytes: $BE:92C1 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BE:92C3 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:92BC JSR CODE_BE92FD
// stated at: $BE:92C1 block
// stated at: $BE:92EA block
// stated at: $BE:92F0 JSL Player_SetAnimation
// stated at: $BE:92F4 RTL
// stated at: $BE:92F5 block
// stated at: $BE:92F8 JSL Player_SetAnimation
// stated at: $BE:92FC RTL
//
// precision: reconstructed
//
//   $BE:92B4  BD A5 12     LDA $12A5,X  // cycles 10
//   $BE:92B7  29 01 00     AND #$0001
//   $BE:92BA  F0 38        BEQ $92F4
//   $BE:92BC  20 FD 92     JSR $92FD
//   $BE:92BF  B0 33        BCS $92F4
//   $BE:92C1  A6 82        LDX $82  // cycles 18
//   $BE:92C3  A4 84        LDY $84
//   $BE:92C5  B9 E5 16     LDA $16E5,Y
//   $BE:92C8  C9 02 00     CMP #$0002
//   $BE:92CB  F0 28        BEQ $92F5
//   $BE:92CD  C9 03 00     CMP #$0003
//   $BE:92D0  F0 23        BEQ $92F5
//   $BE:92D2  B9 99 16     LDA $1699,Y
//   $BE:92D5  29 40 00     AND #$0040
//   $BE:92D8  D0 10        BNE $92EA
//   $BE:92DA  B9 A1 16     LDA $16A1,Y  // cycles 12
//   $BE:92DD  D9 A9 16     CMP $16A9,Y
//   $BE:92E0  D0 08        BNE $92EA
//   $BE:92E2  B9 ED 16     LDA $16ED,Y
//   $BE:92E5  29 00 40     AND #$4000
//   $BE:92E8  D0 0B        BNE $92F5
//   $BE:92EA  9E 25 0F     STZ $0F25,X  // cycles 17
//   $BE:92ED  A9 19 00     LDA #$0019
//   $BE:92F0  22 A4 80 BE  JSL $BE:80A4
//   $BE:92F4  6B           RTL  // cycles 6
//   $BE:92F5  A9 1A 00     LDA #$001A  // cycles 11
//   $BE:92F8  22 A4 80 BE  JSL $BE:80A4
//   $BE:92FC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_92B4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_92B4_M0X0", 0xBE92B4);

    KIT_BLOCK(0xBE92B4, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE92B4, 0x12A5))); // $BE:92B4  LDA $12A5,X
    kit_and16(cpu, 0x0001);                                              // $BE:92B7  AND #$0001
    if (kit_branch(cpu, 0xBE92B4, cpu->flag_z)) goto block_92F4;         // $BE:92BA  BEQ $92F4

    KIT_BLOCK(0xBE92BC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BE92FD, 0xBE92BC);                                 // $BE:92BC  JSR $92FD

    KIT_BLOCK(0xBE92BF, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBE92BF, cpu->flag_c)) goto block_92F4;         // $BE:92BF  BCS $92F4

    KIT_BLOCK(0xBE92C1, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE92C1, 0x82))); // $BE:92C1  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE92C1, 0x84))); // $BE:92C3  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE92C1, 0x16E5))); // $BE:92C5  LDA $16E5,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BE:92C8  CMP #$0002
    if (kit_branch(cpu, 0xBE92C1, cpu->flag_z)) goto block_92F5;         // $BE:92CB  BEQ $92F5

    KIT_BLOCK(0xBE92CD, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $BE:92CD  CMP #$0003
    if (kit_branch(cpu, 0xBE92CD, cpu->flag_z)) goto block_92F5;         // $BE:92D0  BEQ $92F5

    KIT_BLOCK(0xBE92D2, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE92D2, 0x1699))); // $BE:92D2  LDA $1699,Y
    kit_and16<kFlagZ>(cpu, 0x0040);                                      // $BE:92D5  AND #$0040
    if (kit_branch(cpu, 0xBE92D2, !cpu->flag_z)) goto block_92EA;        // $BE:92D8  BNE $92EA

    KIT_BLOCK(0xBE92DA, kit_cycles(kW16, kW16, {0xB9, 0xD9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE92DA, 0x16A1))); // $BE:92DA  LDA $16A1,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE92DA, 0x16A9))); // $BE:92DD  CMP $16A9,Y
    if (kit_branch(cpu, 0xBE92DA, !cpu->flag_z)) goto block_92EA;        // $BE:92E0  BNE $92EA

    KIT_BLOCK(0xBE92E2, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE92E2, 0x16ED))); // $BE:92E2  LDA $16ED,Y
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BE:92E5  AND #$4000
    if (kit_branch(cpu, 0xBE92E2, !cpu->flag_z)) goto block_92F5;        // $BE:92E8  BNE $92F5

block_92EA:
    KIT_BLOCK(0xBE92EA, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BE:92EA  STZ $0F25,X
    kit_lda16(cpu, 0x0019);                                              // $BE:92ED  LDA #$0019
    KIT_JSL(lbl::Player_SetAnimation, 0xBE92F0);                         // $BE:92F0  JSL $BE:80A4

block_92F4:
    KIT_BLOCK(0xBE92F4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE92F4);                                                   // $BE:92F4  RTL

block_92F5:
    KIT_BLOCK(0xBE92F5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x001A);                                              // $BE:92F5  LDA #$001A
    KIT_JSL(lbl::Player_SetAnimation, 0xBE92F8);                         // $BE:92F8  JSL $BE:80A4

    KIT_BLOCK(0xBE92FC, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE92FC);                                                   // $BE:92FC  RTL
}
