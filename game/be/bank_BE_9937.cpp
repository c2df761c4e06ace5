// Script callback: the slot's state word becomes 11 ($1029,X = $000B, the whole word), then RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($BE:993E) fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:9937  A9 0B 00     LDA #$000B
//   $BE:993A  9D 29 10     STA $1029,X
//   $BE:993D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9937_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9937_M0X0", 0xBE9937);

    KIT_BLOCK(0xBE9937, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x000B);                        // $BE:9937  LDA #$000B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:993A  STA $1029,X
    KIT_RTL(0xBE993D);                             // $BE:993D  RTL
}
