// Initial tilemap fill: 65 columns built (TypeA) and uploaded while camera x
// steps by 8 from $FEF8 to $00F8 at camera y 0 (camera x stays $00F8); the
// 1024 words at $7800 are read back into $7E:2000 and written to $7400.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: none
// stated at: $B9:9362 block
// stated at: $B9:9371 block
// stated at: $B9:9374 block
// stated at: $B9:9378 block
// stated at: $B9:937C block
// stated at: $B9:9388 block
// stated at: $B9:9394 block
// stated at: $B9:93A2 block
// stated at: $B9:93AB block
// stated at: $B9:93B9 block
//
// precision: reconstructed
//
//   $B9:9362  9C 75 0A     STZ $0A75
//   $B9:9365  9C 5B 1A     STZ $1A5B
//   $B9:9368  9C 95 08     STZ $0895
//   $B9:936B  9C 97 08     STZ $0897
//   $B9:936E  A9 F8 FE     LDA #$FEF8
//   $B9:9371  8D 8B 08     STA $088B
//   $B9:9374  22 05 87 81  JSL $81:8705  // block
//   $B9:9378  22 3F 88 81  JSL $81:883F
//   $B9:937C  AD 8B 08     LDA $088B
//   $B9:937F  18           CLC
//   $B9:9380  69 08 00     ADC #$0008
//   $B9:9383  C9 00 01     CMP #$0100
//   $B9:9386  D0 E9        BNE $9371
//   $B9:9388  A9 00 78     LDA #$7800
//   $B9:938B  8D 16 21     STA $2116
//   $B9:938E  AD 39 21     LDA $2139
//   $B9:9391  A2 00 00     LDX #$0000
//   $B9:9394  AD 39 21     LDA $2139
//   $B9:9397  9F 00 20 7E  STA $7E:2000,X
//   $B9:939B  E8           INX
//   $B9:939C  E8           INX
//   $B9:939D  E0 00 08     CPX #$0800
//   $B9:93A0  D0 F2        BNE $9394
//   $B9:93A2  A9 00 74     LDA #$7400
//   $B9:93A5  8D 16 21     STA $2116
//   $B9:93A8  A2 00 00     LDX #$0000
//   $B9:93AB  BF 00 20 7E  LDA $7E:2000,X
//   $B9:93AF  8D 18 21     STA $2118
//   $B9:93B2  E8           INX
//   $B9:93B3  E8           INX
//   $B9:93B4  E0 00 08     CPX #$0800
//   $B9:93B7  D0 F2        BNE $93AB
//   $B9:93B9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99362_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99362_M0X0", 0xB99362);

    KIT_BLOCK(0xB99362, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0xA9}));
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), 0);                             // $B9:9362  STZ $0A75
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), 0);                             // $B9:9365  STZ $1A5B
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                             // $B9:9368  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);                             // $B9:936B  STZ $0897
    kit_lda16(cpu, 0xFEF8);                                             // $B9:936E  LDA #$FEF8

block_9371:
    KIT_BLOCK(0xB99371, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                        // $B9:9371  STA $088B

    KIT_BLOCK(0xB99374, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0xB99374);             // $B9:9374  JSL $81:8705

    KIT_BLOCK(0xB99378, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0xB99378);               // $B9:9378  JSL $81:883F

    KIT_BLOCK(0xB9937C, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $B9:937C  LDA $088B
    kit_clc(cpu);                                                       // $B9:937F  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                     // $B9:9380  ADC #$0008
    kit_cmp16(cpu, 0x0100);                                             // $B9:9383  CMP #$0100
    if (kit_branch(cpu, 0xB9937C, !cpu->flag_z)) goto block_9371;       // $B9:9386  BNE $9371

    KIT_BLOCK(0xB99388, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7800);                                   // $B9:9388  LDA #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:938B  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:938E  LDA $2139
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:9391  LDX #$0000

block_9394:
    KIT_BLOCK(0xB99394, kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:9394  LDA $2139
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);                   // $B9:9397  STA $7E:2000,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:939B  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:939C  INX
    kit_cpx16<kFlagZ>(cpu, 0x0800);                                     // $B9:939D  CPX #$0800
    if (kit_branch(cpu, 0xB99394, !cpu->flag_z)) goto block_9394;       // $B9:93A0  BNE $9394

    KIT_BLOCK(0xB993A2, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7400);                                   // $B9:93A2  LDA #$7400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:93A5  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:93A8  LDX #$0000

block_93AB:
    KIT_BLOCK(0xB993AB, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7E2000))); // $B9:93AB  LDA $7E:2000,X
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                        // $B9:93AF  STA $2118
    kit_inx16<kNoFlags>(cpu);                                           // $B9:93B2  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:93B3  INX
    kit_cpx16(cpu, 0x0800);                                             // $B9:93B4  CPX #$0800
    if (kit_branch(cpu, 0xB993AB, !cpu->flag_z)) goto block_93AB;       // $B9:93B7  BNE $93AB

    KIT_BLOCK(0xB993B9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB993B9);                                                  // $B9:93B9  RTS
}
