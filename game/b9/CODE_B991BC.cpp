// Initial tilemap fill: 33 columns built (TypeA) and uploaded while camera x
// steps by 8 from $FEF8 to $FFF8 at camera y 0; camera x = 0; the 1024 words
// at $6800 are read back into $7E:2000 and written to $7C00.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: none
// stated at: $B9:91BC block
// stated at: $B9:91D1 block
// stated at: $B9:91D4 block
// stated at: $B9:91D8 block
// stated at: $B9:91DC block
// stated at: $B9:91E8 block
// stated at: $B9:91F7 block
// stated at: $B9:9205 block
// stated at: $B9:920E block
// stated at: $B9:921C block
//
// precision: reconstructed
//
//   $B9:91BC  9C 89 08     STZ $0889
//   $B9:91BF  9C 8B 08     STZ $088B
//   $B9:91C2  9C 75 0A     STZ $0A75
//   $B9:91C5  9C 95 08     STZ $0895
//   $B9:91C8  9C 97 08     STZ $0897
//   $B9:91CB  9C 5B 1A     STZ $1A5B
//   $B9:91CE  A9 F8 FE     LDA #$FEF8
//   $B9:91D1  8D 8B 08     STA $088B
//   $B9:91D4  22 05 87 81  JSL $81:8705  // block
//   $B9:91D8  22 3F 88 81  JSL $81:883F
//   $B9:91DC  AD 8B 08     LDA $088B
//   $B9:91DF  18           CLC
//   $B9:91E0  69 08 00     ADC #$0008
//   $B9:91E3  C9 00 00     CMP #$0000
//   $B9:91E6  D0 E9        BNE $91D1
//   $B9:91E8  9C 8B 08     STZ $088B
//   $B9:91EB  A9 00 68     LDA #$6800
//   $B9:91EE  8D 16 21     STA $2116
//   $B9:91F1  AD 39 21     LDA $2139
//   $B9:91F4  A2 00 00     LDX #$0000
//   $B9:91F7  AD 39 21     LDA $2139
//   $B9:91FA  9F 00 20 7E  STA $7E:2000,X
//   $B9:91FE  E8           INX
//   $B9:91FF  E8           INX
//   $B9:9200  E0 00 08     CPX #$0800
//   $B9:9203  D0 F2        BNE $91F7
//   $B9:9205  A9 00 7C     LDA #$7C00
//   $B9:9208  8D 16 21     STA $2116
//   $B9:920B  A2 00 00     LDX #$0000
//   $B9:920E  BF 00 20 7E  LDA $7E:2000,X
//   $B9:9212  8D 18 21     STA $2118
//   $B9:9215  E8           INX
//   $B9:9216  E8           INX
//   $B9:9217  E0 00 08     CPX #$0800
//   $B9:921A  D0 F2        BNE $920E
//   $B9:921C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B991BC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B991BC_M0X0", 0xB991BC);

    KIT_BLOCK(0xB991BC, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0xA9}));
    kit_wr16(cpu, kit_abs(cpu, 0x0889), 0);                             // $B9:91BC  STZ $0889
    kit_wr16(cpu, kit_abs(cpu, 0x088B), 0);                             // $B9:91BF  STZ $088B
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), 0);                             // $B9:91C2  STZ $0A75
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                             // $B9:91C5  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);                             // $B9:91C8  STZ $0897
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), 0);                             // $B9:91CB  STZ $1A5B
    kit_lda16(cpu, 0xFEF8);                                             // $B9:91CE  LDA #$FEF8

block_91D1:
    KIT_BLOCK(0xB991D1, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                        // $B9:91D1  STA $088B

    KIT_BLOCK(0xB991D4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0xB991D4);             // $B9:91D4  JSL $81:8705

    KIT_BLOCK(0xB991D8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0xB991D8);               // $B9:91D8  JSL $81:883F

    KIT_BLOCK(0xB991DC, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $B9:91DC  LDA $088B
    kit_clc(cpu);                                                       // $B9:91DF  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                     // $B9:91E0  ADC #$0008
    kit_cmp16(cpu, 0x0000);                                             // $B9:91E3  CMP #$0000
    if (kit_branch(cpu, 0xB991DC, !cpu->flag_z)) goto block_91D1;       // $B9:91E6  BNE $91D1

    KIT_BLOCK(0xB991E8, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0xAD, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), 0);                             // $B9:91E8  STZ $088B
    kit_lda16<kNoFlags>(cpu, 0x6800);                                   // $B9:91EB  LDA #$6800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:91EE  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:91F1  LDA $2139
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:91F4  LDX #$0000

block_91F7:
    KIT_BLOCK(0xB991F7, kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:91F7  LDA $2139
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);                   // $B9:91FA  STA $7E:2000,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:91FE  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:91FF  INX
    kit_cpx16<kFlagZ>(cpu, 0x0800);                                     // $B9:9200  CPX #$0800
    if (kit_branch(cpu, 0xB991F7, !cpu->flag_z)) goto block_91F7;       // $B9:9203  BNE $91F7

    KIT_BLOCK(0xB99205, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                   // $B9:9205  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:9208  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:920B  LDX #$0000

block_920E:
    KIT_BLOCK(0xB9920E, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7E2000))); // $B9:920E  LDA $7E:2000,X
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                        // $B9:9212  STA $2118
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9215  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9216  INX
    kit_cpx16(cpu, 0x0800);                                             // $B9:9217  CPX #$0800
    if (kit_branch(cpu, 0xB9920E, !cpu->flag_z)) goto block_920E;       // $B9:921A  BNE $920E

    KIT_BLOCK(0xB9921C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB9921C);                                                  // $B9:921C  RTS
}
