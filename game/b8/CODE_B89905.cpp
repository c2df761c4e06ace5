// Progress count: $4C = the sum of the 256 target bytes at $BC:C288, $4E =
// the number of set bits 0-6 of the progress bytes whose target is non-zero
// ($50 = the last index's count).
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts (two NOPs complete the block at $B8:992C).
//
// free bytes: $B8:9905 $B8:9914 $B8:9916 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:991E $B8:9940 $B8:9945 $4E direct page, not absolute $004E (shortest)
// free bytes: $B8:9930 $B8:993A $B8:9943 $50 direct page, not absolute $0050 (shortest)
// stated at: $B8:990A block
// stated at: $B8:9913 block
// stated at: $B8:9918 block
// stated at: $B8:991E block
// stated at: $B8:9923 block
// stated at: $B8:992C block
// stated at: $B8:9937 block
// stated at: $B8:993A block
// stated at: $B8:993C block
// stated at: $B8:993F block
// stated at: $B8:9947 block
// stated at: $B8:994D RTL
//
// precision: reconstructed
//
//   $B8:9905  64 4C        STZ $4C
//   $B8:9907  A2 00 00     LDX #$0000
//   $B8:990A  BF 88 C2 BC  LDA $BC:C288,X
//   $B8:990E  29 FF 00     AND #$00FF
//   $B8:9911  F0 05        BEQ $9918
//   $B8:9913  18           CLC
//   $B8:9914  65 4C        ADC $4C
//   $B8:9916  85 4C        STA $4C
//   $B8:9918  E8           INX
//   $B8:9919  E0 00 01     CPX #$0100
//   $B8:991C  D0 EC        BNE $990A
//   $B8:991E  64 4E        STZ $4E
//   $B8:9920  A2 00 00     LDX #$0000
//   $B8:9923  BF 88 C2 BC  LDA $BC:C288,X
//   $B8:9927  29 FF 00     AND #$00FF
//   $B8:992A  F0 1B        BEQ $9947
//   $B8:992C  DA           PHX
//   $B8:992D  BD 83 05     LDA $0583,X
//   $B8:9930  64 50        STZ $50
//   $B8:9932  EA           NOP
//   $B8:9933  EA           NOP
//   $B8:9934  A2 07 00     LDX #$0007
//   $B8:9937  4A           LSR A
//   $B8:9938  90 02        BCC $993C
//   $B8:993A  E6 50        INC $50
//   $B8:993C  CA           DEX
//   $B8:993D  D0 F8        BNE $9937
//   $B8:993F  FA           PLX
//   $B8:9940  A5 4E        LDA $4E
//   $B8:9942  18           CLC
//   $B8:9943  65 50        ADC $50
//   $B8:9945  85 4E        STA $4E
//   $B8:9947  E8           INX
//   $B8:9948  E0 00 01     CPX #$0100
//   $B8:994B  D0 D6        BNE $9923
//   $B8:994D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89905_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89905_M0X0", 0xB89905);

    KIT_BLOCK(0xB89905, kit_cycles(kW16, kW16, {0x64, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89905, 0x4C), 0);                     // $B8:9905  STZ $4C
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:9907  LDX #$0000

block_990A:
    KIT_BLOCK(0xB8990A, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCC288)));  // $B8:990A  LDA $BC:C288,X
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $B8:990E  AND #$00FF
    if (kit_branch(cpu, 0xB8990A, cpu->flag_z)) goto block_9918;         // $B8:9911  BEQ $9918

    KIT_BLOCK(0xB89913, kit_cycles(kW16, kW16, {0x18, 0x65, 0x85}));
    kit_clc(cpu);                                                        // $B8:9913  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89913, 0x4C))); // $B8:9914  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89913, 0x4C), cpu->a);                // $B8:9916  STA $4C

block_9918:
    KIT_BLOCK(0xB89918, kit_cycles(kW16, kW16, {0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9918  INX
    kit_cpx16<kFlagZ>(cpu, 0x0100);                                      // $B8:9919  CPX #$0100
    if (kit_branch(cpu, 0xB89918, !cpu->flag_z)) goto block_990A;        // $B8:991C  BNE $990A

    KIT_BLOCK(0xB8991E, kit_cycles(kW16, kW16, {0x64, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8991E, 0x4E), 0);                     // $B8:991E  STZ $4E
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:9920  LDX #$0000

block_9923:
    KIT_BLOCK(0xB89923, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCC288)));  // $B8:9923  LDA $BC:C288,X
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $B8:9927  AND #$00FF
    if (kit_branch(cpu, 0xB89923, cpu->flag_z)) goto block_9947;         // $B8:992A  BEQ $9947

    KIT_BLOCK(0xB8992C, kit_cycles(kW16, kW16, {0xDA, 0xBD, 0x64, 0xEA, 0xEA, 0xA2}));
    kit_phx16(cpu);                                                      // $B8:992C  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8992C, 0x0583))); // $B8:992D  LDA $0583,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8992C, 0x50), 0);                     // $B8:9930  STZ $50
                                                                        // $B8:9932  NOP
                                                                        // $B8:9933  NOP
    kit_ldx16<kNoFlags>(cpu, 0x0007);                                    // $B8:9934  LDX #$0007

block_9937:
    KIT_BLOCK(0xB89937, kit_cycles(kW16, kW16, {0x4A, 0x90}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:9937  LSR A
    if (kit_branch(cpu, 0xB89937, !cpu->flag_c)) goto block_993C;        // $B8:9938  BCC $993C

    KIT_BLOCK(0xB8993A, kit_cycles(kW16, kW16, {0xE6}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB8993A, 0x50));             // $B8:993A  INC $50

block_993C:
    KIT_BLOCK(0xB8993C, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16<kFlagZ>(cpu);                                              // $B8:993C  DEX
    if (kit_branch(cpu, 0xB8993C, !cpu->flag_z)) goto block_9937;        // $B8:993D  BNE $9937

    KIT_BLOCK(0xB8993F, kit_cycles(kW16, kW16, {0xFA, 0xA5, 0x18, 0x65, 0x85}));
    kit_plx16<kNoFlags>(cpu);                                            // $B8:993F  PLX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8993F, 0x4E))); // $B8:9940  LDA $4E
    kit_clc(cpu);                                                        // $B8:9942  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8993F, 0x50))); // $B8:9943  ADC $50
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8993F, 0x4E), cpu->a);                // $B8:9945  STA $4E

block_9947:
    KIT_BLOCK(0xB89947, kit_cycles(kW16, kW16, {0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9947  INX
    kit_cpx16(cpu, 0x0100);                                              // $B8:9948  CPX #$0100
    if (kit_branch(cpu, 0xB89947, !cpu->flag_z)) goto block_9923;        // $B8:994B  BNE $9923

    KIT_BLOCK(0xB8994D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8994D);                                                   // $B8:994D  RTL
}
