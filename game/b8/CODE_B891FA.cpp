// The save-RAM signature check: the first word of save RAM ($B0:6000) picks
// the first of the three SramSignatureTable entries ($B8:91DA, 8 bytes
// each) it equals; when that entry's other three words match too,
// SramSignatureIndex becomes 2 x the entry number, otherwise (or without a
// first-word match) 0. The caller's data bank is kept.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $B8:923C BRA, not JMP (shortest)
// stated at: $B8:91FE block
// stated at: $B8:9208 block
// stated at: $B8:9213 block
// stated at: $B8:9216 block
// stated at: $B8:9217 RTL
// stated at: $B8:9218 block
// stated at: $B8:9222 block
// stated at: $B8:922C block
// stated at: $B8:9236 block
//
// precision: reconstructed
//
//   $B8:91FA  8B           PHB  // cycles 6
//   $B8:91FB  A2 00 00     LDX #$0000
//   $B8:91FE  AF 00 60 B0  LDA $B0:6000  // cycles 14
//   $B8:9202  DF DA 91 B8  CMP $B8:91DA,X
//   $B8:9206  F0 10        BEQ $9218
//   $B8:9208  8A           TXA  // cycles 14
//   $B8:9209  18           CLC
//   $B8:920A  69 08 00     ADC #$0008
//   $B8:920D  AA           TAX
//   $B8:920E  E0 18 00     CPX #$0018
//   $B8:9211  D0 EB        BNE $91FE
//   $B8:9213  9C 67 05     STZ $0567  // cycles 5
//   $B8:9216  AB           PLB  // cycles 10
//   $B8:9217  6B           RTL
//   $B8:9218  AF 02 60 B0  LDA $B0:6002  // cycles 14
//   $B8:921C  DF DC 91 B8  CMP $B8:91DC,X
//   $B8:9220  D0 F1        BNE $9213
//   $B8:9222  AF 04 60 B0  LDA $B0:6004  // cycles 14
//   $B8:9226  DF DE 91 B8  CMP $B8:91DE,X
//   $B8:922A  D0 E7        BNE $9213
//   $B8:922C  AF 06 60 B0  LDA $B0:6006  // cycles 14
//   $B8:9230  DF E0 91 B8  CMP $B8:91E0,X
//   $B8:9234  D0 DD        BNE $9213
//   $B8:9236  8A           TXA  // cycles 14
//   $B8:9237  4A           LSR A
//   $B8:9238  4A           LSR A
//   $B8:9239  8D 67 05     STA $0567
//   $B8:923C  80 D8        BRA $9216
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B891FA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B891FA_M0X0", 0xB891FA);

    KIT_BLOCK(0xB891FA, kit_cycles(kW16, kW16, {0x8B, 0xA2}));
    kit_phb(cpu);                                                        // $B8:91FA  PHB
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:91FB  LDX #$0000

block_91FE:
    KIT_BLOCK(0xB891FE, kit_cycles(kW16, kW16, {0xAF, 0xDF, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xB06000)));    // $B8:91FE  LDA $B0:6000
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB891DA)));    // $B8:9202  CMP $B8:91DA,X
    if (kit_branch(cpu, 0xB891FE, cpu->flag_z)) goto block_9218;         // $B8:9206  BEQ $9218

    KIT_BLOCK(0xB89208, kit_cycles(kW16, kW16, {0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_txa16<kNoFlags>(cpu);                                            // $B8:9208  TXA
    kit_clc(cpu);                                                        // $B8:9209  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $B8:920A  ADC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $B8:920D  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0018);                             // $B8:920E  CPX #$0018
    if (kit_branch(cpu, 0xB89208, !cpu->flag_z)) goto block_91FE;        // $B8:9211  BNE $91FE

block_9213:
    KIT_BLOCK(0xB89213, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x0567), 0);                              // $B8:9213  STZ $0567

block_9216:
    KIT_BLOCK(0xB89216, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $B8:9216  PLB
    KIT_RTL(0xB89217);                                                   // $B8:9217  RTL

block_9218:
    KIT_BLOCK(0xB89218, kit_cycles(kW16, kW16, {0xAF, 0xDF, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xB06002)));    // $B8:9218  LDA $B0:6002
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB891DC))); // $B8:921C  CMP $B8:91DC,X
    if (kit_branch(cpu, 0xB89218, !cpu->flag_z)) goto block_9213;        // $B8:9220  BNE $9213

    KIT_BLOCK(0xB89222, kit_cycles(kW16, kW16, {0xAF, 0xDF, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xB06004)));    // $B8:9222  LDA $B0:6004
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB891DE))); // $B8:9226  CMP $B8:91DE,X
    if (kit_branch(cpu, 0xB89222, !cpu->flag_z)) goto block_9213;        // $B8:922A  BNE $9213

    KIT_BLOCK(0xB8922C, kit_cycles(kW16, kW16, {0xAF, 0xDF, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xB06006)));    // $B8:922C  LDA $B0:6006
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB891E0))); // $B8:9230  CMP $B8:91E0,X
    if (kit_branch(cpu, 0xB8922C, !cpu->flag_z)) goto block_9213;        // $B8:9234  BNE $9213

    KIT_BLOCK(0xB89236, kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0x8D, 0x80}));
    kit_txa16<kNoFlags>(cpu);                                            // $B8:9236  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:9237  LSR A
    kit_lsr_a16(cpu);                                                    // $B8:9238  LSR A
    kit_wr16(cpu, kit_abs(cpu, 0x0567), cpu->a);                         // $B8:9239  STA $0567
    goto block_9216;                                                     // $B8:923C  BRA $9216
}
