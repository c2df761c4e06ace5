// Entry state 13 of a credits object (one run): script rate $1139,Y =
// $0180, state word $1029,Y = 7, then on into state 7's routine
// `CODE_81D657` on the same run and frame (BRL).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D70A block
// stated at: $81:D716 BRL CODE_81D657
//
// precision: reconstructed
//
//   $81:D70A  A9 80 01     LDA #$0180
//   $81:D70D  99 39 11     STA $1139,Y
//   $81:D710  A9 07 00     LDA #$0007
//   $81:D713  99 29 10     STA $1029,Y
//   $81:D716  82 3E FF     BRL $D657
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D70A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D70A_M0X0", 0x81D70A);

    KIT_BLOCK(0x81D70A, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA9, 0x99, 0x82}));
    kit_lda16<kNoFlags>(cpu, 0x0180);              // $81:D70A  LDA #$0180
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a); // $81:D70D  STA $1139,Y
    kit_lda16(cpu, 0x0007);                        // $81:D710  LDA #$0007
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a); // $81:D713  STA $1029,Y
    KIT_JMP(lbl::CODE_81D657, 0x81D716);           // $81:D716  BRL $D657
}
