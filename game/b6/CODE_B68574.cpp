// Collected token, sending the hero on (X = Y = the slot): $1375 goes down by one per call; once
// negative, on every call, the active hero's destination word ($1703 + its slot offset, that is
// HeroExitEntrance for HeroIndex) receives the entrance word at $B9:90C6 + 2 x the low byte of the
// word at $B6:85BC + kind, and HeroStateRequest = 4. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:8599) fixes their length.
// free bytes: $B6:8586-$8588 AND #$00FF for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:8574  BB           TYX
//   $B6:8575  DE 75 13     DEC $1375,X
//   $B6:8578  10 1E        BPL $8598
//   $B6:857A  22 9C 9B 80  JSL $80:9B9C
//   $B6:857E  BD D1 10     LDA $10D1,X
//   $B6:8581  AA           TAX
//   $B6:8582  BF BC 85 B6  LDA $B6:85BC,X
//   $B6:8586  29 FF 00     AND #$00FF
//   $B6:8589  0A           ASL A
//   $B6:858A  AA           TAX
//   $B6:858B  BF C6 90 B9  LDA $B9:90C6,X
//   $B6:858F  99 03 17     STA $1703,Y
//   $B6:8592  A9 04 00     LDA #$0004
//   $B6:8595  8D 2B 1E     STA $1E2B
//   $B6:8598  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68574_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68574_M0X0", 0xB68574);

    KIT_BLOCK(0xB68574, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:8574  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:8575  DEC $1375,X
    if (kit_branch(cpu, 0xB68574, !cpu->flag_n)) goto block_8598;        // $B6:8578  BPL $8598

    KIT_BLOCK(0xB6857A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6857A);                   // $B6:857A  JSL $80:9B9C

    KIT_BLOCK(0xB6857E, kit_cycles(kW16, kW16, {0xBD, 0xAA, 0xBF, 0x29, 0x0A, 0xAA, 0xBF, 0x99, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6857E, 0x10D1))); // $B6:857E  LDA $10D1,X
    kit_tax16<kNoFlags>(cpu);                                            // $B6:8581  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB685BC)));  // $B6:8582  LDA $B6:85BC,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:8586  AND #$00FF
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:8589  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:858A  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB990C6)));  // $B6:858B  LDA $B9:90C6,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1703), cpu->a);                       // $B6:858F  STA $1703,Y
    kit_lda16(cpu, 0x0004);                                              // $B6:8592  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1E2B), cpu->a);                         // $B6:8595  STA $1E2B

block_8598:
    KIT_BLOCK(0xB68598, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB68598);                                                   // $B6:8598  RTL
}
