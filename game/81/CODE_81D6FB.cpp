// Entry state 12 of a credits object (one run): script rate $1139,Y =
// $01C0, state word $1029,Y = 6, then on into state 6's routine
// `CODE_81D63C` on the same run and frame (BRL).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D6FB block
// stated at: $81:D707 BRL CODE_81D63C
//
// precision: reconstructed
//
//   $81:D6FB  A9 C0 01     LDA #$01C0
//   $81:D6FE  99 39 11     STA $1139,Y
//   $81:D701  A9 06 00     LDA #$0006
//   $81:D704  99 29 10     STA $1029,Y
//   $81:D707  82 32 FF     BRL $D63C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D6FB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D6FB_M0X0", 0x81D6FB);

    KIT_BLOCK(0x81D6FB, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA9, 0x99, 0x82}));
    kit_lda16<kNoFlags>(cpu, 0x01C0);              // $81:D6FB  LDA #$01C0
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a); // $81:D6FE  STA $1139,Y
    kit_lda16(cpu, 0x0006);                        // $81:D701  LDA #$0006
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a); // $81:D704  STA $1029,Y
    KIT_JMP(lbl::CODE_81D63C, 0x81D707);           // $81:D707  BRL $D63C
}
