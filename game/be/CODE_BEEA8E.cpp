// Wait for sub-state 3 with a link ('jump to routine' target): $152D,X
// compared with 3 and $1375,X - 1 tested; a differing sub-state or a
// negative difference branches to the shared hold at $BE:EAB1 (JMP
// CODE_BE811B), otherwise a jump to CODE_BE84D7 (continue).
//
// Bytes reconstructed from the routine's steps. bank_BE_EA9F, which follows,
// fixes the length: 17 bytes, which leave the decrement to DEC A. The second
// run is the shared hold, the last instruction of bank_BE_EAA9.
//
// free bytes: none
// stated at: $BE:EAB1 JMP CODE_BE811B
//
// precision: reconstructed
//
//   $BE:EA8E  BD 2D 15     LDA $152D,X
//   $BE:EA91  C9 03 00     CMP #$0003
//   $BE:EA94  D0 1B        BNE $EAB1
//   $BE:EA96  BD 75 13     LDA $1375,X
//   $BE:EA99  3A           DEC A
//   $BE:EA9A  30 15        BMI $EAB1
//   $BE:EA9C  4C D7 84     JMP $84D7
//
//   $BE:EAB1  4C 1B 81     JMP $811B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEEA8E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEEA8E_M0X0", 0xBEEA8E);

    KIT_BLOCK(0xBEEA8E, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEA8E, 0x152D))); // $BE:EA8E  LDA $152D,X
    kit_cmp16(cpu, 0x0003);                                              // $BE:EA91  CMP #$0003
    if (kit_branch(cpu, 0xBEEA8E, !cpu->flag_z)) goto block_EAB1;        // $BE:EA94  BNE $EAB1

    KIT_BLOCK(0xBEEA96, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEA96, 0x1375))); // $BE:EA96  LDA $1375,X
    kit_dec_a16(cpu);                                                    // $BE:EA99  DEC A
    if (kit_branch(cpu, 0xBEEA96, cpu->flag_n)) goto block_EAB1;         // $BE:EA9A  BMI $EAB1

    KIT_BLOCK(0xBEEA9C, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE84D7, 0xBEEA9C);                                 // $BE:EA9C  JMP $84D7

block_EAB1:
    KIT_BLOCK(0xBEEAB1, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE811B, 0xBEEAB1);                                 // $BE:EAB1  JMP $811B
}
