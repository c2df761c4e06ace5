// Animation-rate selector of the hero, called right before Anim_Advance:
// scene modes 4 and 9 go to the scene-mode path CODE_BFAA17; otherwise the
// slot's animation number $10D1 picks the rate routine ($6A, $6B, 2, 3,
// $49) and every other number runs on into the default path CODE_BFAAB5.
// Every path ends in a tail jump; the routine continued in returns to this
// routine's caller.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:AA82 $32 direct page, not absolute $0032 (shortest)
// free bytes: $BF:AA97 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:AA82 block
// stated at: $BF:AA89 block
// stated at: $BF:AA8E block
// stated at: $BF:AA8E JMP
// stated at: $BF:AA91 block
// stated at: $BF:AA91 JMP
// stated at: $BF:AA94 block
// stated at: $BF:AA94 JMP
// stated at: $BF:AA97 block
// stated at: $BF:AAA1 block
// stated at: $BF:AAA6 block
// stated at: $BF:AAAB block
// stated at: $BF:AAB0 block
//
// precision: reconstructed
//
//   $BF:AA82  A5 32        LDA $32  // cycles 9
//   $BF:AA84  C9 04 00     CMP #$0004
//   $BF:AA87  F0 05        BEQ $AA8E
//   $BF:AA89  C9 09 00     CMP #$0009  // cycles 5
//   $BF:AA8C  D0 09        BNE $AA97
//   $BF:AA8E  4C 17 AA     JMP $AA17  // cycles 3
//   $BF:AA91  4C CB AB     JMP $ABCB  // cycles 3
//   $BF:AA94  4C E3 AB     JMP $ABE3  // cycles 3
//   $BF:AA97  A6 82        LDX $82  // cycles 14
//   $BF:AA99  BD D1 10     LDA $10D1,X
//   $BF:AA9C  C9 6A 00     CMP #$006A
//   $BF:AA9F  F0 F3        BEQ $AA94
//   $BF:AAA1  C9 6B 00     CMP #$006B  // cycles 5
//   $BF:AAA4  F0 EB        BEQ $AA91
//   $BF:AAA6  C9 02 00     CMP #$0002  // cycles 5
//   $BF:AAA9  F0 7A        BEQ $AB25
//   $BF:AAAB  C9 03 00     CMP #$0003  // cycles 5
//   $BF:AAAE  F0 54        BEQ $AB04
//   $BF:AAB0  C9 49 00     CMP #$0049  // cycles 5
//   $BF:AAB3  F0 30        BEQ $AAE5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAA82_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAA82_M0X0", 0xBFAA82);

    KIT_BLOCK(0xBFAA82, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAA82, 0x32))); // $BF:AA82  LDA $32
    kit_cmp16(cpu, 0x0004);                                              // $BF:AA84  CMP #$0004
    if (kit_branch(cpu, 0xBFAA82, cpu->flag_z)) goto block_AA8E;         // $BF:AA87  BEQ $AA8E

    KIT_BLOCK(0xBFAA89, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0009);                                              // $BF:AA89  CMP #$0009
    if (kit_branch(cpu, 0xBFAA89, !cpu->flag_z)) goto block_AA97;        // $BF:AA8C  BNE $AA97

block_AA8E:
    KIT_BLOCK(0xBFAA8E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFAA17, 0xBFAA8E);                                 // $BF:AA8E  JMP $AA17

block_AA91:
    KIT_BLOCK(0xBFAA91, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFABCB, 0xBFAA91);                                 // $BF:AA91  JMP $ABCB

block_AA94:
    KIT_BLOCK(0xBFAA94, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFABE3, 0xBFAA94);                                 // $BF:AA94  JMP $ABE3

block_AA97:
    KIT_BLOCK(0xBFAA97, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAA97, 0x82))); // $BF:AA97  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAA97, 0x10D1))); // $BF:AA99  LDA $10D1,X
    kit_cmp16(cpu, 0x006A);                                              // $BF:AA9C  CMP #$006A
    if (kit_branch(cpu, 0xBFAA97, cpu->flag_z)) goto block_AA94;         // $BF:AA9F  BEQ $AA94

    KIT_BLOCK(0xBFAAA1, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x006B);                                              // $BF:AAA1  CMP #$006B
    if (kit_branch(cpu, 0xBFAAA1, cpu->flag_z)) goto block_AA91;         // $BF:AAA4  BEQ $AA91

    KIT_BLOCK(0xBFAAA6, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0002);                                              // $BF:AAA6  CMP #$0002
    if (kit_branch(cpu, 0xBFAAA6, cpu->flag_z)) KIT_JMP(lbl::CODE_BFAB25, 0xBFAAA9); // $BF:AAA9  BEQ $AB25

    KIT_BLOCK(0xBFAAAB, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0003);                                              // $BF:AAAB  CMP #$0003
    if (kit_branch(cpu, 0xBFAAAB, cpu->flag_z)) KIT_JMP(lbl::CODE_BFAB04, 0xBFAAAE); // $BF:AAAE  BEQ $AB04

    KIT_BLOCK(0xBFAAB0, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0049);                                              // $BF:AAB0  CMP #$0049
    if (kit_branch(cpu, 0xBFAAB0, cpu->flag_z)) KIT_JMP(lbl::CODE_BFAAE5, 0xBFAAB3); // $BF:AAB3  BEQ $AAE5
    KIT_JMP(lbl::CODE_BFAAB5, 0xBFAAB3);                                 // falls into $BF:AAB5
}
