// Init-script command: palette. Bits 2-0 of W1 become bits 11-9 of the new
// sprite's attribute word; all other bits stay.
//
// Bytes assembled from the command's steps; they fit its block addresses.
//
// free bytes: $B5:82A9 $86 direct page, not absolute $0086 (shortest)
// stated at: $B5:82A5 block
//
// precision: reconstructed
//
//   $B5:82A5  A9 00 00     LDA #$0000
//   $B5:82A8  5B           TCD
//   $B5:82A9  A6 86        LDX $86
//   $B5:82AB  B9 02 00     LDA $0002,Y
//   $B5:82AE  EB           XBA
//   $B5:82AF  0A           ASL A
//   $B5:82B0  5D 69 0C     EOR $0C69,X
//   $B5:82B3  29 00 0E     AND #$0E00
//   $B5:82B6  5D 69 0C     EOR $0C69,X
//   $B5:82B9  9D 69 0C     STA $0C69,X
//   $B5:82BC  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B582A5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B582A5_M0X0", 0xB582A5);

    KIT_BLOCK(0xB582A5, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xB9, 0xEB, 0x0A, 0x5D, 0x29, 0x5D, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:82A5  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:82A8  TCD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB582A5, 0x86))); // $B5:82A9  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB582A5, 0x0002))); // $B5:82AB  LDA $0002,Y
    kit_xba<kNoFlags>(cpu);                                              // $B5:82AE  XBA
    kit_asl_a16<kFlagC>(cpu);                                            // $B5:82AF  ASL A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB582A5, 0x0C69))); // $B5:82B0  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $B5:82B3  AND #$0E00
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB582A5, 0x0C69)));  // $B5:82B6  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:82B9  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806A, 0xB582BC);                                 // $B5:82BC  JMP $806A
}
