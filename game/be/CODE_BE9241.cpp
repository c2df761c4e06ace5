// Animation-script routine: clears bit 7 of the flag word $1699 of the hero
// whose slot offset (2 or 4) is in X; X is left at the slot offset - 2.
//
// Bytes reconstructed from the routine's steps; the block's length and
// cycle count fix the instructions.
//
// extent: $BE:9241-$924C, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BE:9241  CA           DEX  // cycles 24
//   $BE:9242  CA           DEX
//   $BE:9243  BD 99 16     LDA $1699,X
//   $BE:9246  29 7F FF     AND #$FF7F
//   $BE:9249  9D 99 16     STA $1699,X
//   $BE:924C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9241_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9241_M0X0", 0xBE9241);

    KIT_BLOCK(0xBE9241, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0xBD, 0x29, 0x9D, 0x6B}));
    kit_dex16<kNoFlags>(cpu);                                            // $BE:9241  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $BE:9242  DEX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9241, 0x1699))); // $BE:9243  LDA $1699,X
    kit_and16(cpu, 0xFF7F);                                              // $BE:9246  AND #$FF7F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1699), cpu->a);                       // $BE:9249  STA $1699,X
    KIT_RTL(0xBE924C);                                                   // $BE:924C  RTL
}
