// Default path of the animation-rate selector: by the hero's own animation
// number $16AD, $26 goes to CODE_BFAAE8, $27 to CODE_BFABAF, $56 and $5A to
// CODE_BFAB66, $5C and $5D to CODE_BFAB82; any other number leaves the rate
// $1139 alone and returns with A = that number.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them. The three bytes $AAE2-$AAE4 before CODE_BFAAE5 are
// not described and not listed.
//
// gap: $BF:AAE2-$AAE4 before the next label CODE_BFAAE5: three bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:AAB5 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:AAB5 block
// stated at: $BF:AABF block
// stated at: $BF:AAC4 block
// stated at: $BF:AAC9 block
// stated at: $BF:AACE block
// stated at: $BF:AAD3 block
// stated at: $BF:AAD8 block
// stated at: $BF:AAD8 RTS
// stated at: $BF:AAD9 block
// stated at: $BF:AAD9 JMP
// stated at: $BF:AADC block
// stated at: $BF:AADC JMP
// stated at: $BF:AADF block
// stated at: $BF:AADF JMP
//
// precision: reconstructed
//
//   $BF:AAB5  A4 84        LDY $84  // cycles 14
//   $BF:AAB7  B9 AD 16     LDA $16AD,Y
//   $BF:AABA  C9 26 00     CMP #$0026
//   $BF:AABD  F0 29        BEQ $AAE8
//   $BF:AABF  C9 27 00     CMP #$0027  // cycles 5
//   $BF:AAC2  F0 1B        BEQ $AADF
//   $BF:AAC4  C9 56 00     CMP #$0056  // cycles 5
//   $BF:AAC7  F0 13        BEQ $AADC
//   $BF:AAC9  C9 5A 00     CMP #$005A  // cycles 5
//   $BF:AACC  F0 0E        BEQ $AADC
//   $BF:AACE  C9 5C 00     CMP #$005C  // cycles 5
//   $BF:AAD1  F0 06        BEQ $AAD9
//   $BF:AAD3  C9 5D 00     CMP #$005D  // cycles 5
//   $BF:AAD6  F0 01        BEQ $AAD9
//   $BF:AAD8  60           RTS  // cycles 6
//   $BF:AAD9  4C 82 AB     JMP $AB82  // cycles 3
//   $BF:AADC  4C 66 AB     JMP $AB66  // cycles 3
//   $BF:AADF  4C AF AB     JMP $ABAF  // cycles 3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAAB5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAAB5_M0X0", 0xBFAAB5);

    KIT_BLOCK(0xBFAAB5, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAAB5, 0x84))); // $BF:AAB5  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFAAB5, 0x16AD))); // $BF:AAB7  LDA $16AD,Y
    kit_cmp16(cpu, 0x0026);                                              // $BF:AABA  CMP #$0026
    if (kit_branch(cpu, 0xBFAAB5, cpu->flag_z)) KIT_JMP(lbl::CODE_BFAAE8, 0xBFAABD); // $BF:AABD  BEQ $AAE8

    KIT_BLOCK(0xBFAABF, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0027);                                              // $BF:AABF  CMP #$0027
    if (kit_branch(cpu, 0xBFAABF, cpu->flag_z)) goto block_AADF;         // $BF:AAC2  BEQ $AADF

    KIT_BLOCK(0xBFAAC4, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0056);                                              // $BF:AAC4  CMP #$0056
    if (kit_branch(cpu, 0xBFAAC4, cpu->flag_z)) goto block_AADC;         // $BF:AAC7  BEQ $AADC

    KIT_BLOCK(0xBFAAC9, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x005A);                                              // $BF:AAC9  CMP #$005A
    if (kit_branch(cpu, 0xBFAAC9, cpu->flag_z)) goto block_AADC;         // $BF:AACC  BEQ $AADC

    KIT_BLOCK(0xBFAACE, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x005C);                                              // $BF:AACE  CMP #$005C
    if (kit_branch(cpu, 0xBFAACE, cpu->flag_z)) goto block_AAD9;         // $BF:AAD1  BEQ $AAD9

    KIT_BLOCK(0xBFAAD3, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x005D);                                              // $BF:AAD3  CMP #$005D
    if (kit_branch(cpu, 0xBFAAD3, cpu->flag_z)) goto block_AAD9;         // $BF:AAD6  BEQ $AAD9

    KIT_BLOCK(0xBFAAD8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFAAD8);                                                   // $BF:AAD8  RTS

block_AAD9:
    KIT_BLOCK(0xBFAAD9, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFAB82, 0xBFAAD9);                                 // $BF:AAD9  JMP $AB82

block_AADC:
    KIT_BLOCK(0xBFAADC, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFAB66, 0xBFAADC);                                 // $BF:AADC  JMP $AB66

block_AADF:
    KIT_BLOCK(0xBFAADF, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFABAF, 0xBFAADF);                                 // $BF:AADF  JMP $ABAF
}
