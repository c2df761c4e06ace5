// Init-script command: priority 2. Sets D = 0 and X = SpawnedSpriteSlot and
// rewrites the priority bits of the new sprite's attribute word; all other bits stay.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:817D $86 direct page, not absolute $0086 (shortest)
//
// precision: reconstructed
//
//   $B5:8179  A9 00 00     LDA #$0000  // cycles 29
//   $B5:817C  5B           TCD
//   $B5:817D  A6 86        LDX $86
//   $B5:817F  BD 69 0C     LDA $0C69,X
//   $B5:8182  29 FF CF     AND #$CFFF
//   $B5:8185  09 00 20     ORA #$2000
//   $B5:8188  9D 69 0C     STA $0C69,X
//   $B5:818B  4C 6C 80     JMP $806C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58179_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58179_M0X0", 0xB58179);

    KIT_BLOCK(0xB58179, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xBD, 0x29, 0x09, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:8179  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:817C  TCD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58179, 0x86))); // $B5:817D  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58179, 0x0C69))); // $B5:817F  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xCFFF);                                    // $B5:8182  AND #$CFFF
    kit_ora16(cpu, 0x2000);                                              // $B5:8185  ORA #$2000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:8188  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806C, 0xB5818B);                                 // $B5:818B  JMP $806C
}
