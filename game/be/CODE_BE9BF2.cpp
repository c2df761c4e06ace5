// Script callback: the animation rate back to $0100 (reached through the dispatch table by a script's jump-to-routine or per-frame-routine command) ($1139,X = $0100, the whole word), then RTL.
//
// Bytes reconstructed from the routine's steps; nothing else fixes them.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:9BF2  A9 00 01     LDA #$0100
//   $BE:9BF5  9D 39 11     STA $1139,X
//   $BE:9BF8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9BF2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9BF2_M0X0", 0xBE9BF2);

    KIT_BLOCK(0xBE9BF2, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0100);                        // $BE:9BF2  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a); // $BE:9BF5  STA $1139,X
    KIT_RTL(0xBE9BF8);                             // $BE:9BF8  RTL
}
