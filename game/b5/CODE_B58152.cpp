// Init-script command: priority 0. Sets D = 0 and X = SpawnedSpriteSlot and
// rewrites the priority bits of the new sprite's attribute word; all other bits stay.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:8156 $86 direct page, not absolute $0086 (shortest)
//
// precision: reconstructed
//
//   $B5:8152  A9 00 00     LDA #$0000  // cycles 26
//   $B5:8155  5B           TCD
//   $B5:8156  A6 86        LDX $86
//   $B5:8158  BD 69 0C     LDA $0C69,X
//   $B5:815B  29 FF CF     AND #$CFFF
//   $B5:815E  9D 69 0C     STA $0C69,X
//   $B5:8161  4C 6C 80     JMP $806C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58152_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58152_M0X0", 0xB58152);

    KIT_BLOCK(0xB58152, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xBD, 0x29, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:8152  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:8155  TCD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58152, 0x86))); // $B5:8156  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58152, 0x0C69))); // $B5:8158  LDA $0C69,X
    kit_and16(cpu, 0xCFFF);                                              // $B5:815B  AND #$CFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:815E  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806C, 0xB58161);                                 // $B5:8161  JMP $806C
}
