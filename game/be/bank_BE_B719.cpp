// Script callback: the sprite's vertical speed $0EF1,X becomes $FA00 (the
// steps of bank_BE_96F3).
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:B719  A9 00 FA     LDA #$FA00
//   $BE:B71C  9D F1 0E     STA $0EF1,X
//   $BE:B71F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_B719_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_B719_M0X0", 0xBEB719);

    KIT_BLOCK(0xBEB719, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0xFA00);                        // $BE:B719  LDA #$FA00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BE:B71C  STA $0EF1,X
    KIT_RTL(0xBEB71F);                             // $BE:B71F  RTL
}
