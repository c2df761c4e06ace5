// Initial tilemap fill: 33 columns built (TypeA) and uploaded while camera x
// steps by 8 from $FEF8 to $FFF8 at camera y $0100 (the loop ends on the zero
// sum; camera x stays $FFF8); the 1024 words at $7800 are read back
// into $7E:2000 and written to $7400.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: none
// stated at: $B9:93BA block
// stated at: $B9:93CC block
// stated at: $B9:93CF block
// stated at: $B9:93D3 block
// stated at: $B9:93D7 block
// stated at: $B9:93E0 block
// stated at: $B9:93EC block
// stated at: $B9:93FA block
// stated at: $B9:9403 block
// stated at: $B9:9411 block
//
// precision: reconstructed
//
//   $B9:93BA  9C 75 0A     STZ $0A75
//   $B9:93BD  9C 5B 1A     STZ $1A5B
//   $B9:93C0  A9 00 01     LDA #$0100
//   $B9:93C3  8D 95 08     STA $0895
//   $B9:93C6  9C 97 08     STZ $0897
//   $B9:93C9  A9 F8 FE     LDA #$FEF8
//   $B9:93CC  8D 8B 08     STA $088B
//   $B9:93CF  22 05 87 81  JSL $81:8705  // block
//   $B9:93D3  22 3F 88 81  JSL $81:883F
//   $B9:93D7  AD 8B 08     LDA $088B
//   $B9:93DA  18           CLC
//   $B9:93DB  69 08 00     ADC #$0008
//   $B9:93DE  D0 EC        BNE $93CC
//   $B9:93E0  A9 00 78     LDA #$7800
//   $B9:93E3  8D 16 21     STA $2116
//   $B9:93E6  AD 39 21     LDA $2139
//   $B9:93E9  A2 00 00     LDX #$0000
//   $B9:93EC  AD 39 21     LDA $2139
//   $B9:93EF  9F 00 20 7E  STA $7E:2000,X
//   $B9:93F3  E8           INX
//   $B9:93F4  E8           INX
//   $B9:93F5  E0 00 08     CPX #$0800
//   $B9:93F8  D0 F2        BNE $93EC
//   $B9:93FA  A9 00 74     LDA #$7400
//   $B9:93FD  8D 16 21     STA $2116
//   $B9:9400  A2 00 00     LDX #$0000
//   $B9:9403  BF 00 20 7E  LDA $7E:2000,X
//   $B9:9407  8D 18 21     STA $2118
//   $B9:940A  E8           INX
//   $B9:940B  E8           INX
//   $B9:940C  E0 00 08     CPX #$0800
//   $B9:940F  D0 F2        BNE $9403
//   $B9:9411  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B993BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B993BA_M0X0", 0xB993BA);

    KIT_BLOCK(0xB993BA, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA9, 0x8D, 0x9C, 0xA9}));
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), 0);                             // $B9:93BA  STZ $0A75
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), 0);                             // $B9:93BD  STZ $1A5B
    kit_lda16<kNoFlags>(cpu, 0x0100);                                   // $B9:93C0  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                        // $B9:93C3  STA $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);                             // $B9:93C6  STZ $0897
    kit_lda16(cpu, 0xFEF8);                                             // $B9:93C9  LDA #$FEF8

block_93CC:
    KIT_BLOCK(0xB993CC, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                        // $B9:93CC  STA $088B

    KIT_BLOCK(0xB993CF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0xB993CF);             // $B9:93CF  JSL $81:8705

    KIT_BLOCK(0xB993D3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0xB993D3);               // $B9:93D3  JSL $81:883F

    KIT_BLOCK(0xB993D7, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $B9:93D7  LDA $088B
    kit_clc(cpu);                                                       // $B9:93DA  CLC
    kit_adc16(cpu, 0x0008);                                             // $B9:93DB  ADC #$0008
    if (kit_branch(cpu, 0xB993D7, !cpu->flag_z)) goto block_93CC;       // $B9:93DE  BNE $93CC

    KIT_BLOCK(0xB993E0, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7800);                                   // $B9:93E0  LDA #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:93E3  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:93E6  LDA $2139
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:93E9  LDX #$0000

block_93EC:
    KIT_BLOCK(0xB993EC, kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:93EC  LDA $2139
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);                   // $B9:93EF  STA $7E:2000,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:93F3  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:93F4  INX
    kit_cpx16<kFlagZ>(cpu, 0x0800);                                     // $B9:93F5  CPX #$0800
    if (kit_branch(cpu, 0xB993EC, !cpu->flag_z)) goto block_93EC;       // $B9:93F8  BNE $93EC

    KIT_BLOCK(0xB993FA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7400);                                   // $B9:93FA  LDA #$7400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:93FD  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:9400  LDX #$0000

block_9403:
    KIT_BLOCK(0xB99403, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7E2000))); // $B9:9403  LDA $7E:2000,X
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                        // $B9:9407  STA $2118
    kit_inx16<kNoFlags>(cpu);                                           // $B9:940A  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:940B  INX
    kit_cpx16(cpu, 0x0800);                                             // $B9:940C  CPX #$0800
    if (kit_branch(cpu, 0xB99403, !cpu->flag_z)) goto block_9403;       // $B9:940F  BNE $9403

    KIT_BLOCK(0xB99411, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB99411);                                                  // $B9:9411  RTS
}
