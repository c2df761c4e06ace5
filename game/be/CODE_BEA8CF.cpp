// Script callback (also the long jump of bank_BE_EE58, whose caller its
// RTL returns to): mirrors the sprite of X horizontally (bit 14 of its
// attribute word $0C69,X inverted, the other bits kept); A = the new word.
//
// Bytes reconstructed from the routine's steps; the four labels lying back
// to back from $BE:A8C0 on fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:A8CF  BD 69 0C     LDA $0C69,X
//   $BE:A8D2  49 00 40     EOR #$4000
//   $BE:A8D5  9D 69 0C     STA $0C69,X
//   $BE:A8D8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA8CF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA8CF_M0X0", 0xBEA8CF);

    KIT_BLOCK(0xBEA8CF, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA8CF, 0x0C69))); // $BE:A8CF  LDA $0C69,X
    kit_eor16(cpu, 0x4000);                                              // $BE:A8D2  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:A8D5  STA $0C69,X
    KIT_RTL(0xBEA8D8);                                                   // $BE:A8D8  RTL
}
