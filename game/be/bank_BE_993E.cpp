// Script callback: vertical speed $0200 (upward) ($0EF1,X = $0200, the whole word), then RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($BE:9945) fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:993E  A9 00 02     LDA #$0200
//   $BE:9941  9D F1 0E     STA $0EF1,X
//   $BE:9944  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_993E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_993E_M0X0", 0xBE993E);

    KIT_BLOCK(0xBE993E, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0200);                        // $BE:993E  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BE:9941  STA $0EF1,X
    KIT_RTL(0xBE9944);                             // $BE:9944  RTL
}
