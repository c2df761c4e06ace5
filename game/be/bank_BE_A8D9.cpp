// Script callback: mirrors the sprite of X vertically (bit 15 of its
// attribute word $0C69,X inverted, the other bits kept); A = the new word.
//
// Bytes reconstructed from the routine's steps; the four labels lying back
// to back from $BE:A8C0 on fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:A8D9  BD 69 0C     LDA $0C69,X
//   $BE:A8DC  49 00 80     EOR #$8000
//   $BE:A8DF  9D 69 0C     STA $0C69,X
//   $BE:A8E2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A8D9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A8D9_M0X0", 0xBEA8D9);

    KIT_BLOCK(0xBEA8D9, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA8D9, 0x0C69))); // $BE:A8D9  LDA $0C69,X
    kit_eor16(cpu, 0x8000);                                              // $BE:A8DC  EOR #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:A8DF  STA $0C69,X
    KIT_RTL(0xBEA8E2);                                                   // $BE:A8E2  RTL
}
