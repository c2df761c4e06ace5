// Script callback: vertical speed $0500 (upward) ($0EF1,X = $0500, the whole word), then RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($BE:994C) fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:9945  A9 00 05     LDA #$0500
//   $BE:9948  9D F1 0E     STA $0EF1,X
//   $BE:994B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9945_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9945_M0X0", 0xBE9945);

    KIT_BLOCK(0xBE9945, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0500);                        // $BE:9945  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BE:9948  STA $0EF1,X
    KIT_RTL(0xBE994B);                             // $BE:994B  RTL
}
