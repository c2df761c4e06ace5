// Init-script command: priority 3. Sets D = 0 and X = SpawnedSpriteSlot and
// rewrites the priority bits of the new sprite's attribute word; all other bits stay.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:8192 $86 direct page, not absolute $0086 (shortest)
//
// precision: reconstructed
//
//   $B5:818E  A9 00 00     LDA #$0000  // cycles 29
//   $B5:8191  5B           TCD
//   $B5:8192  A6 86        LDX $86
//   $B5:8194  BD 69 0C     LDA $0C69,X
//   $B5:8197  29 FF CF     AND #$CFFF
//   $B5:819A  09 00 30     ORA #$3000
//   $B5:819D  9D 69 0C     STA $0C69,X
//   $B5:81A0  4C 6C 80     JMP $806C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5818E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5818E_M0X0", 0xB5818E);

    KIT_BLOCK(0xB5818E, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xBD, 0x29, 0x09, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:818E  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:8191  TCD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB5818E, 0x86))); // $B5:8192  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB5818E, 0x0C69))); // $B5:8194  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xCFFF);                                    // $B5:8197  AND #$CFFF
    kit_ora16(cpu, 0x3000);                                              // $B5:819A  ORA #$3000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:819D  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806C, 0xB581A0);                                 // $B5:81A0  JMP $806C
}
