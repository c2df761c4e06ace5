// X held: when the word $0533 is non-zero the hero's vertical speed $0EF1
// becomes $0200 (upward).
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths. The store's block ($BF:BBF9-$BC03) is
// eleven bytes, three more than its step; they are taken as a JMP to the
// return at $BF:BC04. The byte at $BF:BC05, before CODE_BFBC06, is not
// placed by the steps and is not listed.
//
// gap: $BF:BC05 before the next label CODE_BFBC06: one byte inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:BC01 JMP $BC04, not BRA: the stated addresses fix its length (stated)
// free bytes: $BF:BBF9 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:BBF4 block
// stated at: $BF:BBF9 block
// stated at: $BF:BC04 block
//
// precision: reconstructed
//
//   $BF:BBF4  AD 33 05     LDA $0533
//   $BF:BBF7  F0 0B        BEQ $BC04
//   $BF:BBF9  A6 82        LDX $82
//   $BF:BBFB  A9 00 02     LDA #$0200
//   $BF:BBFE  9D F1 0E     STA $0EF1,X
//   $BF:BC01  4C 04 BC     JMP $BC04
//   $BF:BC04  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBBF4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBBF4_M0X0", 0xBFBBF4);

    KIT_BLOCK(0xBFBBF4, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0533)));                 // $BF:BBF4  LDA $0533
    if (kit_branch(cpu, 0xBFBBF4, cpu->flag_z)) goto block_BC04;         // $BF:BBF7  BEQ $BC04

    KIT_BLOCK(0xBFBBF9, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBBF9, 0x82))); // $BF:BBF9  LDX $82
    kit_lda16(cpu, 0x0200);                                              // $BF:BBFB  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:BBFE  STA $0EF1,X
    goto block_BC04;                                                     // $BF:BC01  JMP $BC04

block_BC04:
    KIT_BLOCK(0xBFBC04, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBC04);                                                   // $BF:BC04  RTS
}
