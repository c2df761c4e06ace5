// Initial tilemap fill: 65 columns built (TypeB) and uploaded while camera x
// steps by 8 from $FEF8 to $00F8 at camera y 0 (camera x stays $00F8); the
// 2048 words at $7800 are read back into $7E:2000 and written to $7000.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: none
// stated at: $B9:92B2 block
// stated at: $B9:92C1 block
// stated at: $B9:92C4 block
// stated at: $B9:92C8 block
// stated at: $B9:92CC block
// stated at: $B9:92D8 block
// stated at: $B9:92E4 block
// stated at: $B9:92F2 block
// stated at: $B9:92FB block
// stated at: $B9:9309 block
//
// precision: reconstructed
//
//   $B9:92B2  9C 75 0A     STZ $0A75
//   $B9:92B5  9C 5B 1A     STZ $1A5B
//   $B9:92B8  9C 95 08     STZ $0895
//   $B9:92BB  9C 97 08     STZ $0897
//   $B9:92BE  A9 F8 FE     LDA #$FEF8
//   $B9:92C1  8D 8B 08     STA $088B
//   $B9:92C4  22 FA 8D 81  JSL $81:8DFA  // block
//   $B9:92C8  22 3F 88 81  JSL $81:883F
//   $B9:92CC  AD 8B 08     LDA $088B
//   $B9:92CF  18           CLC
//   $B9:92D0  69 08 00     ADC #$0008
//   $B9:92D3  C9 00 01     CMP #$0100
//   $B9:92D6  D0 E9        BNE $92C1
//   $B9:92D8  A9 00 78     LDA #$7800
//   $B9:92DB  8D 16 21     STA $2116
//   $B9:92DE  AD 39 21     LDA $2139
//   $B9:92E1  A2 00 00     LDX #$0000
//   $B9:92E4  AD 39 21     LDA $2139
//   $B9:92E7  9F 00 20 7E  STA $7E:2000,X
//   $B9:92EB  E8           INX
//   $B9:92EC  E8           INX
//   $B9:92ED  E0 00 10     CPX #$1000
//   $B9:92F0  D0 F2        BNE $92E4
//   $B9:92F2  A9 00 70     LDA #$7000
//   $B9:92F5  8D 16 21     STA $2116
//   $B9:92F8  A2 00 00     LDX #$0000
//   $B9:92FB  BF 00 20 7E  LDA $7E:2000,X
//   $B9:92FF  8D 18 21     STA $2118
//   $B9:9302  E8           INX
//   $B9:9303  E8           INX
//   $B9:9304  E0 00 10     CPX #$1000
//   $B9:9307  D0 F2        BNE $92FB
//   $B9:9309  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B992B2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B992B2_M0X0", 0xB992B2);

    KIT_BLOCK(0xB992B2, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0xA9}));
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), 0);                             // $B9:92B2  STZ $0A75
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), 0);                             // $B9:92B5  STZ $1A5B
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                             // $B9:92B8  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);                             // $B9:92BB  STZ $0897
    kit_lda16(cpu, 0xFEF8);                                             // $B9:92BE  LDA #$FEF8

block_92C1:
    KIT_BLOCK(0xB992C1, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                        // $B9:92C1  STA $088B

    KIT_BLOCK(0xB992C4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeB, 0xB992C4);             // $B9:92C4  JSL $81:8DFA

    KIT_BLOCK(0xB992C8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0xB992C8);               // $B9:92C8  JSL $81:883F

    KIT_BLOCK(0xB992CC, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $B9:92CC  LDA $088B
    kit_clc(cpu);                                                       // $B9:92CF  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                     // $B9:92D0  ADC #$0008
    kit_cmp16(cpu, 0x0100);                                             // $B9:92D3  CMP #$0100
    if (kit_branch(cpu, 0xB992CC, !cpu->flag_z)) goto block_92C1;       // $B9:92D6  BNE $92C1

    KIT_BLOCK(0xB992D8, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7800);                                   // $B9:92D8  LDA #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:92DB  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:92DE  LDA $2139
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:92E1  LDX #$0000

block_92E4:
    KIT_BLOCK(0xB992E4, kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:92E4  LDA $2139
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);                   // $B9:92E7  STA $7E:2000,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:92EB  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:92EC  INX
    kit_cpx16<kFlagZ>(cpu, 0x1000);                                     // $B9:92ED  CPX #$1000
    if (kit_branch(cpu, 0xB992E4, !cpu->flag_z)) goto block_92E4;       // $B9:92F0  BNE $92E4

    KIT_BLOCK(0xB992F2, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7000);                                   // $B9:92F2  LDA #$7000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:92F5  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:92F8  LDX #$0000

block_92FB:
    KIT_BLOCK(0xB992FB, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7E2000))); // $B9:92FB  LDA $7E:2000,X
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                        // $B9:92FF  STA $2118
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9302  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9303  INX
    kit_cpx16(cpu, 0x1000);                                             // $B9:9304  CPX #$1000
    if (kit_branch(cpu, 0xB992FB, !cpu->flag_z)) goto block_92FB;       // $B9:9307  BNE $92FB

    KIT_BLOCK(0xB99309, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB99309);                                                  // $B9:9309  RTS
}
