// Despawn that keeps the VRAM block and the placement index word: releases
// the current sprite's palette entry and clears its type word.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F491-$F49E the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F491  A6 82        LDX $82
//   $BD:F493  BD 69 0C     LDA $0C69,X
//   $BD:F496  20 DA F2     JSR $F2DA
//   $BD:F499  A6 82        LDX $82
//   $BD:F49B  9E 45 0D     STZ $0D45,X
//   $BD:F49E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF491_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF491_M0X0", 0xBDF491);

    KIT_BLOCK(0xBDF491, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF491, 0x82))); // $BD:F491  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF491, 0x0C69)));  // $BD:F493  LDA $0C69,X
    KIT_JSR(lbl::CODE_BDF2DA, 0xBDF496);                                 // $BD:F496  JSR $F2DA

    KIT_BLOCK(0xBDF499, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF499, 0x82)));        // $BD:F499  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                            // $BD:F49B  STZ $0D45,X
    KIT_RTL(0xBDF49E);                                                   // $BD:F49E  RTL
}
