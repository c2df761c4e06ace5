// Wait while the mark is set: BIT $1375,X; with bit 15 set the hold
// at $BE:EAB1 (JMP CODE_BE811B, also the hold of CODE_BEEA8E), otherwise a jump
// to CODE_BE84D7 (continue).
//
// Bytes reconstructed from the routine's steps. The stated hold at $BE:EAB1,
// its last instruction, fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EAA9  3C 75 13     BIT $1375,X
//   $BE:EAAC  30 03        BMI $EAB1
//   $BE:EAAE  4C D7 84     JMP $84D7
//   $BE:EAB1  4C 1B 81     JMP $811B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EAA9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EAA9_M0X0", 0xBEEAA9);

    KIT_BLOCK(0xBEEAA9, kit_cycles(kW16, kW16, {0x3C, 0x30}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEAA9, 0x1375))); // $BE:EAA9  BIT $1375,X
    if (kit_branch(cpu, 0xBEEAA9, cpu->flag_n)) goto block_EAB1;        // $BE:EAAC  BMI $EAB1

    KIT_BLOCK(0xBEEAAE, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE84D7, 0xBEEAAE);                                // $BE:EAAE  JMP $84D7

block_EAB1:
    KIT_BLOCK(0xBEEAB1, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE811B, 0xBEEAB1);                                // $BE:EAB1  JMP $811B
}
