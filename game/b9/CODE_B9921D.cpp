// Initial tilemap fill of two screens' height: 65 columns (TypeA) at camera y
// 0, the 2048 words at $7800 read into $7E:2000; 65 columns again at camera
// y $0100, camera x = 0, the 2048 words at $7800 read into $7E:3000; all 4096
// words written to $6800.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: none
// stated at: $B9:921D block
// stated at: $B9:922C block
// stated at: $B9:922F block
// stated at: $B9:9233 block
// stated at: $B9:9237 block
// stated at: $B9:9243 block
// stated at: $B9:924F block
// stated at: $B9:925D block
// stated at: $B9:9266 block
// stated at: $B9:9269 block
// stated at: $B9:926D block
// stated at: $B9:9271 block
// stated at: $B9:927D block
// stated at: $B9:928C block
// stated at: $B9:929A block
// stated at: $B9:92A3 block
// stated at: $B9:92B1 block
//
// precision: reconstructed
//
//   $B9:921D  9C 75 0A     STZ $0A75
//   $B9:9220  9C 5B 1A     STZ $1A5B
//   $B9:9223  9C 95 08     STZ $0895
//   $B9:9226  9C 97 08     STZ $0897
//   $B9:9229  A9 F8 FE     LDA #$FEF8
//   $B9:922C  8D 8B 08     STA $088B
//   $B9:922F  22 05 87 81  JSL $81:8705  // block
//   $B9:9233  22 3F 88 81  JSL $81:883F
//   $B9:9237  AD 8B 08     LDA $088B
//   $B9:923A  18           CLC
//   $B9:923B  69 08 00     ADC #$0008
//   $B9:923E  C9 00 01     CMP #$0100
//   $B9:9241  D0 E9        BNE $922C
//   $B9:9243  A9 00 78     LDA #$7800
//   $B9:9246  8D 16 21     STA $2116
//   $B9:9249  AD 39 21     LDA $2139
//   $B9:924C  A2 00 00     LDX #$0000
//   $B9:924F  AD 39 21     LDA $2139
//   $B9:9252  9F 00 20 7E  STA $7E:2000,X
//   $B9:9256  E8           INX
//   $B9:9257  E8           INX
//   $B9:9258  E0 00 10     CPX #$1000
//   $B9:925B  D0 F2        BNE $924F
//   $B9:925D  A9 00 01     LDA #$0100
//   $B9:9260  8D 95 08     STA $0895
//   $B9:9263  A9 F8 FE     LDA #$FEF8
//   $B9:9266  8D 8B 08     STA $088B
//   $B9:9269  22 05 87 81  JSL $81:8705  // block
//   $B9:926D  22 3F 88 81  JSL $81:883F
//   $B9:9271  AD 8B 08     LDA $088B
//   $B9:9274  18           CLC
//   $B9:9275  69 08 00     ADC #$0008
//   $B9:9278  C9 00 01     CMP #$0100
//   $B9:927B  D0 E9        BNE $9266
//   $B9:927D  9C 8B 08     STZ $088B
//   $B9:9280  A9 00 78     LDA #$7800
//   $B9:9283  8D 16 21     STA $2116
//   $B9:9286  AD 39 21     LDA $2139
//   $B9:9289  A2 00 10     LDX #$1000
//   $B9:928C  AD 39 21     LDA $2139
//   $B9:928F  9F 00 20 7E  STA $7E:2000,X
//   $B9:9293  E8           INX
//   $B9:9294  E8           INX
//   $B9:9295  E0 00 20     CPX #$2000
//   $B9:9298  D0 F2        BNE $928C
//   $B9:929A  A9 00 68     LDA #$6800
//   $B9:929D  8D 16 21     STA $2116
//   $B9:92A0  A2 00 00     LDX #$0000
//   $B9:92A3  BF 00 20 7E  LDA $7E:2000,X
//   $B9:92A7  8D 18 21     STA $2118
//   $B9:92AA  E8           INX
//   $B9:92AB  E8           INX
//   $B9:92AC  E0 00 20     CPX #$2000
//   $B9:92AF  D0 F2        BNE $92A3
//   $B9:92B1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9921D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9921D_M0X0", 0xB9921D);

    KIT_BLOCK(0xB9921D, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0xA9}));
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), 0);                             // $B9:921D  STZ $0A75
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), 0);                             // $B9:9220  STZ $1A5B
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                             // $B9:9223  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);                             // $B9:9226  STZ $0897
    kit_lda16(cpu, 0xFEF8);                                             // $B9:9229  LDA #$FEF8

block_922C:
    KIT_BLOCK(0xB9922C, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                        // $B9:922C  STA $088B

    KIT_BLOCK(0xB9922F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0xB9922F);             // $B9:922F  JSL $81:8705

    KIT_BLOCK(0xB99233, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0xB99233);               // $B9:9233  JSL $81:883F

    KIT_BLOCK(0xB99237, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $B9:9237  LDA $088B
    kit_clc(cpu);                                                       // $B9:923A  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                     // $B9:923B  ADC #$0008
    kit_cmp16(cpu, 0x0100);                                             // $B9:923E  CMP #$0100
    if (kit_branch(cpu, 0xB99237, !cpu->flag_z)) goto block_922C;       // $B9:9241  BNE $922C

    KIT_BLOCK(0xB99243, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7800);                                   // $B9:9243  LDA #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:9246  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:9249  LDA $2139
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:924C  LDX #$0000

block_924F:
    KIT_BLOCK(0xB9924F, kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:924F  LDA $2139
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);                   // $B9:9252  STA $7E:2000,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9256  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9257  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x1000);                            // $B9:9258  CPX #$1000
    if (kit_branch(cpu, 0xB9924F, !cpu->flag_z)) goto block_924F;       // $B9:925B  BNE $924F

    KIT_BLOCK(0xB9925D, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                                   // $B9:925D  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                        // $B9:9260  STA $0895
    kit_lda16(cpu, 0xFEF8);                                             // $B9:9263  LDA #$FEF8

block_9266:
    KIT_BLOCK(0xB99266, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                        // $B9:9266  STA $088B

    KIT_BLOCK(0xB99269, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0xB99269);             // $B9:9269  JSL $81:8705

    KIT_BLOCK(0xB9926D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0xB9926D);               // $B9:926D  JSL $81:883F

    KIT_BLOCK(0xB99271, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $B9:9271  LDA $088B
    kit_clc(cpu);                                                       // $B9:9274  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                     // $B9:9275  ADC #$0008
    kit_cmp16(cpu, 0x0100);                                             // $B9:9278  CMP #$0100
    if (kit_branch(cpu, 0xB99271, !cpu->flag_z)) goto block_9266;       // $B9:927B  BNE $9266

    KIT_BLOCK(0xB9927D, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0xAD, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), 0);                             // $B9:927D  STZ $088B
    kit_lda16<kNoFlags>(cpu, 0x7800);                                   // $B9:9280  LDA #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:9283  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:9286  LDA $2139
    kit_ldx16<kNoFlags>(cpu, 0x1000);                                   // $B9:9289  LDX #$1000

block_928C:
    KIT_BLOCK(0xB9928C, kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:928C  LDA $2139
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);                   // $B9:928F  STA $7E:2000,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9293  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9294  INX
    kit_cpx16<kFlagZ>(cpu, 0x2000);                                     // $B9:9295  CPX #$2000
    if (kit_branch(cpu, 0xB9928C, !cpu->flag_z)) goto block_928C;       // $B9:9298  BNE $928C

    KIT_BLOCK(0xB9929A, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x6800);                                   // $B9:929A  LDA #$6800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:929D  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:92A0  LDX #$0000

block_92A3:
    KIT_BLOCK(0xB992A3, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7E2000))); // $B9:92A3  LDA $7E:2000,X
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                        // $B9:92A7  STA $2118
    kit_inx16<kNoFlags>(cpu);                                           // $B9:92AA  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:92AB  INX
    kit_cpx16(cpu, 0x2000);                                             // $B9:92AC  CPX #$2000
    if (kit_branch(cpu, 0xB992A3, !cpu->flag_z)) goto block_92A3;       // $B9:92AF  BNE $92A3

    KIT_BLOCK(0xB992B1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB992B1);                                                  // $B9:92B1  RTS
}
