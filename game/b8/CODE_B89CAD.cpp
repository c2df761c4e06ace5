// Width of the sprite text string at X: $4C = 8 x the characters before the
// byte with bit 7 set; X = the address of that byte.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:9CBD BIT #$0080 as the steps name it (mnemonic)
// free bytes: $B8:9CAD $B8:9CB2 $B8:9CB8 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:9CAF BRA, not JMP (shortest)
// extent: $B8:9CAD-$9CC2, the routine's stated addresses
// stated at: $B8:9CB1 block
// stated at: $B8:9CBA block
// stated at: $B8:9CC2 RTS
//
// precision: reconstructed
//
//   $B8:9CAD  64 4C        STZ $4C  // cycles 7
//   $B8:9CAF  80 09        BRA $9CBA
//   $B8:9CB1  E8           INX
//   $B8:9CB2  A5 4C        LDA $4C
//   $B8:9CB4  18           CLC
//   $B8:9CB5  69 08 00     ADC #$0008
//   $B8:9CB8  85 4C        STA $4C
//   $B8:9CBA  BD 00 00     LDA $0000,X  // cycles 10
//   $B8:9CBD  89 80 00     BIT #$0080
//   $B8:9CC0  F0 EF        BEQ $9CB1
//   $B8:9CC2  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89CAD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89CAD_M0X0", 0xB89CAD);

    KIT_BLOCK(0xB89CAD, kit_cycles(kW16, kW16, {0x64, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89CAD, 0x4C), 0);                     // $B8:9CAD  STZ $4C
    goto block_9CBA;                                                     // $B8:9CAF  BRA $9CBA

block_9CB1:
    KIT_BLOCK(0xB89CB1, kit_cycles(kW16, kW16, {0xE8, 0xA5, 0x18, 0x69, 0x85}));
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9CB1  INX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89CB1, 0x4C))); // $B8:9CB2  LDA $4C
    kit_clc(cpu);                                                        // $B8:9CB4  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $B8:9CB5  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89CB1, 0x4C), cpu->a);                // $B8:9CB8  STA $4C

block_9CBA:
    KIT_BLOCK(0xB89CBA, kit_cycles(kW16, kW16, {0xBD, 0x89, 0xF0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89CBA, 0x0000))); // $B8:9CBA  LDA $0000,X
    kit_bit_imm16(cpu, 0x0080);                                          // $B8:9CBD  BIT #$0080
    if (kit_branch(cpu, 0xB89CBA, cpu->flag_z)) goto block_9CB1;         // $B8:9CC0  BEQ $9CB1

    KIT_BLOCK(0xB89CC2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89CC2);                                                   // $B8:9CC2  RTS
}
