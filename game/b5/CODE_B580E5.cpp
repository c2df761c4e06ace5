// Init-script command: no flip: clears both flip bits. Sets D = 0 and X = SpawnedSpriteSlot and
// rewrites the flip bits of the new sprite's attribute word; all other bits stay.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:80E9 $86 direct page, not absolute $0086 (shortest)
//
// precision: reconstructed
//
//   $B5:80E5  A9 00 00     LDA #$0000  // cycles 26
//   $B5:80E8  5B           TCD
//   $B5:80E9  A6 86        LDX $86
//   $B5:80EB  BD 69 0C     LDA $0C69,X
//   $B5:80EE  29 FF 3F     AND #$3FFF
//   $B5:80F1  9D 69 0C     STA $0C69,X
//   $B5:80F4  4C 6C 80     JMP $806C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B580E5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B580E5_M0X0", 0xB580E5);

    KIT_BLOCK(0xB580E5, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xBD, 0x29, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:80E5  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:80E8  TCD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB580E5, 0x86))); // $B5:80E9  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB580E5, 0x0C69))); // $B5:80EB  LDA $0C69,X
    kit_and16(cpu, 0x3FFF);                                              // $B5:80EE  AND #$3FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:80F1  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806C, 0xB580F4);                                 // $B5:80F4  JMP $806C
}
