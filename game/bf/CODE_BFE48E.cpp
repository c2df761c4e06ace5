// Barrel cannon timed hold state: the travel step, the display frame and
// the carried hero; the frame timer $14F9 goes down by one, and in the frame
// it turns negative the next state is chosen from $145D AND $0424: $0024
// gives state 8 with bit $0040 set from bit $0002 (as the travel start
// does), bit $0400 gives state $000A, anything else the state plus one. RTL.
//
// Bytes reconstructed from the routine's steps; its calls and the next
// label's address fix the lengths: every outcome ends in an RTL of its own.
// free bytes: $BF:E49C-$E49E BMI to the choice over an RTL of its own for the non-negative timer (shortest)
// free bytes: $BF:E4C1 AND #$0400 for "A AND $0400" (mnemonic)
//
// precision: reconstructed
//
//   $BF:E48E  20 F1 E8     JSR $E8F1
//   $BF:E491  20 70 E7     JSR $E770
//   $BF:E494  20 5B E7     JSR $E75B
//   $BF:E497  A6 82        LDX $82
//   $BF:E499  DE F9 14     DEC $14F9,X
//   $BF:E49C  30 01        BMI $E49F
//   $BF:E49E  6B           RTL
//   $BF:E49F  BD 5D 14     LDA $145D,X
//   $BF:E4A2  29 24 04     AND #$0424
//   $BF:E4A5  C9 24 00     CMP #$0024
//   $BF:E4A8  D0 17        BNE $E4C1
//   $BF:E4AA  A9 08 00     LDA #$0008
//   $BF:E4AD  9D 29 10     STA $1029,X
//   $BF:E4B0  BD 5D 14     LDA $145D,X
//   $BF:E4B3  29 02 00     AND #$0002
//   $BF:E4B6  EB           XBA
//   $BF:E4B7  4A           LSR A
//   $BF:E4B8  4A           LSR A
//   $BF:E4B9  4A           LSR A
//   $BF:E4BA  1D 5D 14     ORA $145D,X
//   $BF:E4BD  9D 5D 14     STA $145D,X
//   $BF:E4C0  6B           RTL
//   $BF:E4C1  29 00 04     AND #$0400
//   $BF:E4C4  F0 07        BEQ $E4CD
//   $BF:E4C6  A9 0A 00     LDA #$000A
//   $BF:E4C9  9D 29 10     STA $1029,X
//   $BF:E4CC  6B           RTL
//   $BF:E4CD  FE 29 10     INC $1029,X
//   $BF:E4D0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE48E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE48E_M0X0", 0xBFE48E);

    KIT_BLOCK(0xBFE48E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE48E);                                 // $BF:E48E  JSR $E8F1

    KIT_BLOCK(0xBFE491, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE491);                                 // $BF:E491  JSR $E770

    KIT_BLOCK(0xBFE494, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE494);                                 // $BF:E494  JSR $E75B

    KIT_BLOCK(0xBFE497, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE497, 0x82))); // $BF:E497  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $BF:E499  DEC $14F9,X
    if (kit_branch(cpu, 0xBFE497, cpu->flag_n)) goto block_E49F;         // $BF:E49C  BMI $E49F

    KIT_BLOCK(0xBFE49E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE49E);                                                   // $BF:E49E  RTL

block_E49F:
    KIT_BLOCK(0xBFE49F, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE49F, 0x145D))); // $BF:E49F  LDA $145D,X
    kit_and16<kNoFlags>(cpu, 0x0424);                                    // $BF:E4A2  AND #$0424
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0024);                             // $BF:E4A5  CMP #$0024
    if (kit_branch(cpu, 0xBFE49F, !cpu->flag_z)) goto block_E4C1;        // $BF:E4A8  BNE $E4C1

    KIT_BLOCK(0xBFE4AA, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0x1D, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BF:E4AA  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E4AD  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE4AA, 0x145D))); // $BF:E4B0  LDA $145D,X
    kit_and16<kNoFlags>(cpu, 0x0002);                                    // $BF:E4B3  AND #$0002
    kit_xba<kNoFlags>(cpu);                                              // $BF:E4B6  XBA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E4B7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E4B8  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E4B9  LSR A
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE4AA, 0x145D)));  // $BF:E4BA  ORA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:E4BD  STA $145D,X
    KIT_RTL(0xBFE4C0);                                                   // $BF:E4C0  RTL

block_E4C1:
    KIT_BLOCK(0xBFE4C1, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16<kFlagZ>(cpu, 0x0400);                                      // $BF:E4C1  AND #$0400
    if (kit_branch(cpu, 0xBFE4C1, cpu->flag_z)) goto block_E4CD;         // $BF:E4C4  BEQ $E4CD

    KIT_BLOCK(0xBFE4C6, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x000A);                                              // $BF:E4C6  LDA #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E4C9  STA $1029,X
    KIT_RTL(0xBFE4CC);                                                   // $BF:E4CC  RTL

block_E4CD:
    KIT_BLOCK(0xBFE4CD, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:E4CD  INC $1029,X
    KIT_RTL(0xBFE4D0);                                                   // $BF:E4D0  RTL
}
