// Entry state 11 of a credits object (one run): script rate $1139,Y =
// $0180, state word $1029,Y = 4, then on into state 4's routine
// `CODE_81D605` on the same run and frame (BRL).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D6EC block
// stated at: $81:D6F8 BRL CODE_81D605
//
// precision: reconstructed
//
//   $81:D6EC  A9 80 01     LDA #$0180
//   $81:D6EF  99 39 11     STA $1139,Y
//   $81:D6F2  A9 04 00     LDA #$0004
//   $81:D6F5  99 29 10     STA $1029,Y
//   $81:D6F8  82 0A FF     BRL $D605
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D6EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D6EC_M0X0", 0x81D6EC);

    KIT_BLOCK(0x81D6EC, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA9, 0x99, 0x82}));
    kit_lda16<kNoFlags>(cpu, 0x0180);              // $81:D6EC  LDA #$0180
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a); // $81:D6EF  STA $1139,Y
    kit_lda16(cpu, 0x0004);                        // $81:D6F2  LDA #$0004
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a); // $81:D6F5  STA $1029,Y
    KIT_JMP(lbl::CODE_81D605, 0x81D6F8);           // $81:D6F8  BRL $D605
}
