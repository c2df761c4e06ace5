// Init-script command: attribute bits (operand word). Bits 15-12 of the new
// sprite's attribute word (both flips and the priority) take the operand's
// bits 15-12; bits 11-0 stay.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:81CF $86 direct page, not absolute $0086 (shortest)
//
// precision: reconstructed
//
//   $B5:81CB  A9 00 00     LDA #$0000  // cycles 36
//   $B5:81CE  5B           TCD
//   $B5:81CF  A6 86        LDX $86
//   $B5:81D1  B9 02 00     LDA $0002,Y
//   $B5:81D4  5D 69 0C     EOR $0C69,X
//   $B5:81D7  29 00 F0     AND #$F000
//   $B5:81DA  5D 69 0C     EOR $0C69,X
//   $B5:81DD  9D 69 0C     STA $0C69,X
//   $B5:81E0  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B581CB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B581CB_M0X0", 0xB581CB);

    KIT_BLOCK(0xB581CB, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:81CB  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:81CE  TCD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB581CB, 0x86))); // $B5:81CF  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB581CB, 0x0002))); // $B5:81D1  LDA $0002,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB581CB, 0x0C69))); // $B5:81D4  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0xF000);                                    // $B5:81D7  AND #$F000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB581CB, 0x0C69)));  // $B5:81DA  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:81DD  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806A, 0xB581E0);                                 // $B5:81E0  JMP $806A
}
