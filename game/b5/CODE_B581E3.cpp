// Init-script command: attribute bits (W1). Bits 15-12 of the new sprite's
// attribute word (flips and priority) take W1's; in scene modes 7 and 12 the
// priority's bit 12 is forced to 0. Bits 11-0 stay.
//
// Bytes assembled from the command's steps; they fit its block addresses.
//
// free bytes: $B5:81E7 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B5:81F3 $B5:8207 $86 direct page, not absolute $0086 (shortest)
// stated at: $B5:81E3 block
// stated at: $B5:81EE block
// stated at: $B5:81F3 block
// stated at: $B5:8207 block
//
// precision: reconstructed
//
//   $B5:81E3  A9 00 00     LDA #$0000
//   $B5:81E6  5B           TCD
//   $B5:81E7  A5 32        LDA $32
//   $B5:81E9  C9 07 00     CMP #$0007
//   $B5:81EC  F0 19        BEQ $8207
//   $B5:81EE  C9 0C 00     CMP #$000C
//   $B5:81F1  F0 14        BEQ $8207
//   $B5:81F3  A6 86        LDX $86
//   $B5:81F5  B9 02 00     LDA $0002,Y
//   $B5:81F8  5D 69 0C     EOR $0C69,X
//   $B5:81FB  29 00 F0     AND #$F000
//   $B5:81FE  5D 69 0C     EOR $0C69,X
//   $B5:8201  9D 69 0C     STA $0C69,X
//   $B5:8204  4C 6A 80     JMP $806A
//   $B5:8207  A6 86        LDX $86
//   $B5:8209  B9 02 00     LDA $0002,Y
//   $B5:820C  29 00 E0     AND #$E000
//   $B5:820F  5D 69 0C     EOR $0C69,X
//   $B5:8212  29 00 F0     AND #$F000
//   $B5:8215  5D 69 0C     EOR $0C69,X
//   $B5:8218  9D 69 0C     STA $0C69,X
//   $B5:821B  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B581E3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B581E3_M0X0", 0xB581E3);

    KIT_BLOCK(0xB581E3, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:81E3  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:81E6  TCD
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB581E3, 0x32))); // $B5:81E7  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0007);                             // $B5:81E9  CMP #$0007
    if (kit_branch(cpu, 0xB581E3, cpu->flag_z)) goto block_8207;         // $B5:81EC  BEQ $8207

    KIT_BLOCK(0xB581EE, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $B5:81EE  CMP #$000C
    if (kit_branch(cpu, 0xB581EE, cpu->flag_z)) goto block_8207;         // $B5:81F1  BEQ $8207

    KIT_BLOCK(0xB581F3, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB581F3, 0x86))); // $B5:81F3  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB581F3, 0x0002))); // $B5:81F5  LDA $0002,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB581F3, 0x0C69))); // $B5:81F8  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0xF000);                                    // $B5:81FB  AND #$F000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB581F3, 0x0C69)));  // $B5:81FE  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:8201  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806A, 0xB58204);                                 // $B5:8204  JMP $806A

block_8207:
    KIT_BLOCK(0xB58207, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x5D, 0x29, 0x5D, 0x9D, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58207, 0x86))); // $B5:8207  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58207, 0x0002))); // $B5:8209  LDA $0002,Y
    kit_and16<kNoFlags>(cpu, 0xE000);                                    // $B5:820C  AND #$E000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58207, 0x0C69))); // $B5:820F  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0xF000);                                    // $B5:8212  AND #$F000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58207, 0x0C69)));  // $B5:8215  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:8218  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806A, 0xB5821B);                                 // $B5:821B  JMP $806A
}
