// Initial tilemap fill: 65 columns built (TypeA) and uploaded while camera x
// steps by 8 from $13F8 to $15F8 at camera y 0; camera x = 0; the 2048 words
// at $6C00 are read back into $7E:2000 and written to $7400.
//
// Bytes reconstructed from the routine's steps and block addresses; the three
// bytes the steps leave before the loop at $B9:941E are taken as a read of
// camera x (LDA $088B), which the load of the start value overwrites.
//
// free bytes: none
// stated at: $B9:9412 block
// stated at: $B9:941E block
// stated at: $B9:9421 block
// stated at: $B9:9425 block
// stated at: $B9:9429 block
// stated at: $B9:9435 block
// stated at: $B9:9444 block
// stated at: $B9:9452 block
// stated at: $B9:945B block
// stated at: $B9:9469 block
//
// precision: reconstructed
//
//   $B9:9412  9C 95 08     STZ $0895
//   $B9:9415  9C 75 0A     STZ $0A75
//   $B9:9418  AD 8B 08     LDA $088B
//   $B9:941B  A9 F8 13     LDA #$13F8
//   $B9:941E  8D 8B 08     STA $088B
//   $B9:9421  22 05 87 81  JSL $81:8705  // block
//   $B9:9425  22 3F 88 81  JSL $81:883F
//   $B9:9429  AD 8B 08     LDA $088B
//   $B9:942C  18           CLC
//   $B9:942D  69 08 00     ADC #$0008
//   $B9:9430  C9 00 16     CMP #$1600
//   $B9:9433  D0 E9        BNE $941E
//   $B9:9435  9C 8B 08     STZ $088B
//   $B9:9438  A9 00 6C     LDA #$6C00
//   $B9:943B  8D 16 21     STA $2116
//   $B9:943E  AD 39 21     LDA $2139
//   $B9:9441  A2 00 00     LDX #$0000
//   $B9:9444  AD 39 21     LDA $2139
//   $B9:9447  9F 00 20 7E  STA $7E:2000,X
//   $B9:944B  E8           INX
//   $B9:944C  E8           INX
//   $B9:944D  E0 00 10     CPX #$1000
//   $B9:9450  D0 F2        BNE $9444
//   $B9:9452  A9 00 74     LDA #$7400
//   $B9:9455  8D 16 21     STA $2116
//   $B9:9458  A2 00 00     LDX #$0000
//   $B9:945B  BF 00 20 7E  LDA $7E:2000,X
//   $B9:945F  8D 18 21     STA $2118
//   $B9:9462  E8           INX
//   $B9:9463  E8           INX
//   $B9:9464  E0 00 10     CPX #$1000
//   $B9:9467  D0 F2        BNE $945B
//   $B9:9469  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99412_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99412_M0X0", 0xB99412);

    KIT_BLOCK(0xB99412, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xAD, 0xA9}));
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                             // $B9:9412  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), 0);                             // $B9:9415  STZ $0A75
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $B9:9418  LDA $088B
    kit_lda16(cpu, 0x13F8);                                             // $B9:941B  LDA #$13F8

block_941E:
    KIT_BLOCK(0xB9941E, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                        // $B9:941E  STA $088B

    KIT_BLOCK(0xB99421, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0xB99421);             // $B9:9421  JSL $81:8705

    KIT_BLOCK(0xB99425, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0xB99425);               // $B9:9425  JSL $81:883F

    KIT_BLOCK(0xB99429, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $B9:9429  LDA $088B
    kit_clc(cpu);                                                       // $B9:942C  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                     // $B9:942D  ADC #$0008
    kit_cmp16(cpu, 0x1600);                                             // $B9:9430  CMP #$1600
    if (kit_branch(cpu, 0xB99429, !cpu->flag_z)) goto block_941E;       // $B9:9433  BNE $941E

    KIT_BLOCK(0xB99435, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0xAD, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), 0);                             // $B9:9435  STZ $088B
    kit_lda16<kNoFlags>(cpu, 0x6C00);                                   // $B9:9438  LDA #$6C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:943B  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:943E  LDA $2139
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:9441  LDX #$0000

block_9444:
    KIT_BLOCK(0xB99444, kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:9444  LDA $2139
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);                   // $B9:9447  STA $7E:2000,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:944B  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:944C  INX
    kit_cpx16<kFlagZ>(cpu, 0x1000);                                     // $B9:944D  CPX #$1000
    if (kit_branch(cpu, 0xB99444, !cpu->flag_z)) goto block_9444;       // $B9:9450  BNE $9444

    KIT_BLOCK(0xB99452, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7400);                                   // $B9:9452  LDA #$7400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:9455  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:9458  LDX #$0000

block_945B:
    KIT_BLOCK(0xB9945B, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7E2000))); // $B9:945B  LDA $7E:2000,X
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                        // $B9:945F  STA $2118
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9462  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9463  INX
    kit_cpx16(cpu, 0x1000);                                             // $B9:9464  CPX #$1000
    if (kit_branch(cpu, 0xB9945B, !cpu->flag_z)) goto block_945B;       // $B9:9467  BNE $945B

    KIT_BLOCK(0xB99469, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB99469);                                                  // $B9:9469  RTS
}
