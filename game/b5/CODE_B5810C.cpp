// Init-script command: vertical flip only; the command has one operand word,
// never read, and the step is four bytes. Sets D = 0 and X = SpawnedSpriteSlot
// and rewrites the flip bits of the new sprite's attribute word; all other bits stay.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:8110 $86 direct page, not absolute $0086 (shortest)
//
// precision: reconstructed
//
//   $B5:810C  A9 00 00     LDA #$0000  // cycles 29
//   $B5:810F  5B           TCD
//   $B5:8110  A6 86        LDX $86
//   $B5:8112  BD 69 0C     LDA $0C69,X
//   $B5:8115  29 FF 3F     AND #$3FFF
//   $B5:8118  09 00 80     ORA #$8000
//   $B5:811B  9D 69 0C     STA $0C69,X
//   $B5:811E  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5810C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5810C_M0X0", 0xB5810C);

    KIT_BLOCK(0xB5810C, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xBD, 0x29, 0x09, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:810C  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:810F  TCD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB5810C, 0x86))); // $B5:8110  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB5810C, 0x0C69))); // $B5:8112  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0x3FFF);                                    // $B5:8115  AND #$3FFF
    kit_ora16(cpu, 0x8000);                                              // $B5:8118  ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:811B  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806A, 0xB5811E);                                 // $B5:811E  JMP $806A
}
