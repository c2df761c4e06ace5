// Entry state 14 of a credits object (one run): script rate $1139,Y =
// $0180, state word $1029,Y = 8, then on into state 8's routine
// `CODE_81D665` on the same run and frame (BRL).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D719 block
// stated at: $81:D725 BRL CODE_81D665
//
// precision: reconstructed
//
//   $81:D719  A9 80 01     LDA #$0180
//   $81:D71C  99 39 11     STA $1139,Y
//   $81:D71F  A9 08 00     LDA #$0008
//   $81:D722  99 29 10     STA $1029,Y
//   $81:D725  82 3D FF     BRL $D665
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D719_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D719_M0X0", 0x81D719);

    KIT_BLOCK(0x81D719, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA9, 0x99, 0x82}));
    kit_lda16<kNoFlags>(cpu, 0x0180);              // $81:D719  LDA #$0180
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a); // $81:D71C  STA $1139,Y
    kit_lda16(cpu, 0x0008);                        // $81:D71F  LDA #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a); // $81:D722  STA $1029,Y
    KIT_JMP(lbl::CODE_81D665, 0x81D725);           // $81:D725  BRL $D665
}
