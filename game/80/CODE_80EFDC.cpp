// Screen set-up for entrance numbers $FA and above: screen off, song $16,
// RAM cleared, BG mode 1 with BG3 on top (BG1 and sprites on the main
// screen, BG3 on the sub screen, added by colour math), the shared background
// set-up, BG1's picture from bank $C0, colours 0-127 and 144-255 from bank
// $B9, the heroes in slots 0 and 2 and two figures in slots 4 and 6, channel
// 3's table copied from $81:CF8F, with bit 9 of EventFlags one of eight texts
// of the list at $FC:001C + SaveSignatureIndex drawn centred (bits 1-3 of the
// new random byte choose it), HDMA channels 1-3 programmed but left off, the
// OAM copy prepared; then CODE_80C1C9 installs the per-frame routine at
// $80:F142, which follows this routine directly.
//
// Bytes reconstructed from the routine's steps (one LDA before each store of
// a constant, zero stores by STZ, the register loads before each call in the
// order the steps name them); the calls at $80:F005, $80:F066 and $80:F0ED
// and the routine ending directly before $80:F142 fix every instruction
// length.
//
// free bytes: $80:F0CD BIT #$0200 as the steps name it (mnemonic)
// free bytes: $80:F0B7 $80:F13A $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:F0D9 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:F0DE $4E direct page, not absolute $004E (shortest)
// stated at: $80:F005 JSR CODE_80EE3E
// stated at: $80:F066 JSR CODE_80EDCD
// stated at: $80:F0ED JSR CODE_80E935
//
// precision: reconstructed
//
//   $80:EFDC  20 55 C9     JSR $C955
//   $80:EFDF  A9 16 00     LDA #$0016
//   $80:EFE2  22 49 90 B9  JSL $B9:9049
//   $80:EFE6  22 61 82 B8  JSL $B8:8261
//   $80:EFEA  20 F4 A1     JSR $A1F4
//   $80:EFED  A9 09 00     LDA #$0009
//   $80:EFF0  8D 05 21     STA $2105
//   $80:EFF3  A9 11 04     LDA #$0411
//   $80:EFF6  8D 2C 21     STA $212C
//   $80:EFF9  A9 02 31     LDA #$3102
//   $80:EFFC  8D 30 21     STA $2130
//   $80:EFFF  A9 01 06     LDA #$0601
//   $80:F002  8D 0B 21     STA $210B
//   $80:F005  20 3E EE     JSR $EE3E
//   $80:F008  A9 00 10     LDA #$1000
//   $80:F00B  8D 16 21     STA $2116
//   $80:F00E  A2 C0 00     LDX #$00C0
//   $80:F011  A9 41 1A     LDA #$1A41
//   $80:F014  A0 E0 6E     LDY #$6EE0
//   $80:F017  22 AD 99 B9  JSL $B9:99AD
//   $80:F01B  A9 00 7C     LDA #$7C00
//   $80:F01E  8D 16 21     STA $2116
//   $80:F021  A2 C0 00     LDX #$00C0
//   $80:F024  A9 40 13     LDA #$1340
//   $80:F027  A0 00 07     LDY #$0700
//   $80:F02A  22 AD 99 B9  JSL $B9:99AD
//   $80:F02E  A9 C3 BA     LDA #$BAC3
//   $80:F031  A0 00 00     LDY #$0000
//   $80:F034  A2 20 00     LDX #$0020
//   $80:F037  22 F1 99 B9  JSL $B9:99F1
//   $80:F03B  A9 03 BC     LDA #$BC03
//   $80:F03E  A0 90 00     LDY #$0090
//   $80:F041  A2 1C 00     LDX #$001C
//   $80:F044  22 F1 99 B9  JSL $B9:99F1
//   $80:F048  A9 50 00     LDA #$0050
//   $80:F04B  8D 19 0B     STA $0B19
//   $80:F04E  A9 50 01     LDA #$0150
//   $80:F051  8D C1 0B     STA $0BC1
//   $80:F054  A9 20 00     LDA #$0020
//   $80:F057  8D 1B 0B     STA $0B1B
//   $80:F05A  A9 50 01     LDA #$0150
//   $80:F05D  8D C3 0B     STA $0BC3
//   $80:F060  A9 00 15     LDA #$1500
//   $80:F063  8D 8B 0E     STA $0E8B
//   $80:F066  20 CD ED     JSR $EDCD
//   $80:F069  A9 4C 00     LDA #$004C
//   $80:F06C  8D 09 11     STA $1109
//   $80:F06F  A9 18 00     LDA #$0018
//   $80:F072  8D 49 0D     STA $0D49
//   $80:F075  A9 A0 00     LDA #$00A0
//   $80:F078  8D 1D 0B     STA $0B1D
//   $80:F07B  A9 80 01     LDA #$0180
//   $80:F07E  8D C5 0B     STA $0BC5
//   $80:F081  A9 01 01     LDA #$0101
//   $80:F084  8D 91 0B     STA $0B91
//   $80:F087  A9 60 26     LDA #$2660
//   $80:F08A  8D 6D 0C     STA $0C6D
//   $80:F08D  A9 48 00     LDA #$0048
//   $80:F090  8D 0B 11     STA $110B
//   $80:F093  A9 04 00     LDA #$0004
//   $80:F096  8D 4B 0D     STA $0D4B
//   $80:F099  A9 C0 00     LDA #$00C0
//   $80:F09C  8D 1F 0B     STA $0B1F
//   $80:F09F  A9 40 01     LDA #$0140
//   $80:F0A2  8D C7 0B     STA $0BC7
//   $80:F0A5  A9 00 01     LDA #$0100
//   $80:F0A8  8D 93 0B     STA $0B93
//   $80:F0AB  A9 80 62     LDA #$6280
//   $80:F0AE  8D 6F 0C     STA $0C6F
//   $80:F0B1  A9 00 02     LDA #$0200
//   $80:F0B4  8D 1A 05     STA $051A
//   $80:F0B7  64 28        STZ $28
//   $80:F0B9  A2 00 00     LDX #$0000
//   $80:F0BC  BF 8F CF 81  LDA $81:CF8F,X
//   $80:F0C0  9D 57 07     STA $0757,X
//   $80:F0C3  E8           INX
//   $80:F0C4  E8           INX
//   $80:F0C5  E0 10 00     CPX #$0010
//   $80:F0C8  D0 F2        BNE $F0BC
//   $80:F0CA  AD 7D 05     LDA $057D
//   $80:F0CD  89 00 02     BIT #$0200
//   $80:F0D0  F0 1E        BEQ $F0F0
//   $80:F0D2  AE 67 05     LDX $0567
//   $80:F0D5  BF 1C 00 FC  LDA $FC:001C,X
//   $80:F0D9  85 4C        STA $4C
//   $80:F0DB  A9 FC 00     LDA #$00FC
//   $80:F0DE  85 4E        STA $4E
//   $80:F0E0  20 19 C2     JSR $C219
//   $80:F0E3  29 0E 00     AND #$000E
//   $80:F0E6  A8           TAY
//   $80:F0E7  B7 4C        LDA [$4C],Y
//   $80:F0E9  AA           TAX
//   $80:F0EA  A9 E0 76     LDA #$76E0
//   $80:F0ED  20 35 E9     JSR $E935
//   $80:F0F0  E2 20        SEP #$20
//   $80:F0F2  A2 03 11     LDX #$1103
//   $80:F0F5  8E 10 43     STX $4310
//   $80:F0F8  A2 87 06     LDX #$0687
//   $80:F0FB  8E 12 43     STX $4312
//   $80:F0FE  9C 14 43     STZ $4314
//   $80:F101  9C 17 43     STZ $4317
//   $80:F104  A2 03 21     LDX #$2103
//   $80:F107  8E 20 43     STX $4320
//   $80:F10A  A2 A7 06     LDX #$06A7
//   $80:F10D  8E 22 43     STX $4322
//   $80:F110  9C 24 43     STZ $4324
//   $80:F113  9C 27 43     STZ $4327
//   $80:F116  A2 01 2C     LDX #$2C01
//   $80:F119  8E 30 43     STX $4330
//   $80:F11C  A2 57 07     LDX #$0757
//   $80:F11F  8E 32 43     STX $4332
//   $80:F122  9C 34 43     STZ $4334
//   $80:F125  9C 37 43     STZ $4337
//   $80:F128  AD 11 42     LDA $4211
//   $80:F12B  A9 80        LDA #$80
//   $80:F12D  8D 03 21     STA $2103
//   $80:F130  A9 01        LDA #$01
//   $80:F132  8D 0D 42     STA $420D
//   $80:F135  C2 20        REP #$20
//   $80:F137  20 94 CC     JSR $CC94
//   $80:F13A  64 28        STZ $28
//   $80:F13C  A9 42 F1     LDA #$F142
//   $80:F13F  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80EFDC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80EFDC_M0X0", 0x80EFDC);

    KIT_BLOCK(0x80EFDC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80EFDC);                                 // $80:EFDC  JSR $C955

    KIT_BLOCK(0x80EFDF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0016);                                              // $80:EFDF  LDA #$0016
    KIT_JSL(lbl::CODE_B99049, 0x80EFE2);                                 // $80:EFE2  JSL $B9:9049

    KIT_BLOCK(0x80EFE6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80EFE6);                                 // $80:EFE6  JSL $B8:8261

    KIT_BLOCK(0x80EFEA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80EFEA);                                 // $80:EFEA  JSR $A1F4

    KIT_BLOCK(0x80EFED, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0009);                                    // $80:EFED  LDA #$0009
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                         // $80:EFF0  STA $2105
    kit_lda16<kNoFlags>(cpu, 0x0411);                                    // $80:EFF3  LDA #$0411
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:EFF6  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x3102);                                    // $80:EFF9  LDA #$3102
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                         // $80:EFFC  STA $2130
    kit_lda16(cpu, 0x0601);                                              // $80:EFFF  LDA #$0601
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                         // $80:F002  STA $210B
    KIT_JSR(lbl::CODE_80EE3E, 0x80F005);                                 // $80:F005  JSR $EE3E

    KIT_BLOCK(0x80F008, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x1000);                                    // $80:F008  LDA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F00B  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00C0);                                    // $80:F00E  LDX #$00C0
    kit_lda16<kNoFlags>(cpu, 0x1A41);                                    // $80:F011  LDA #$1A41
    kit_ldy16(cpu, 0x6EE0);                                              // $80:F014  LDY #$6EE0
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F017);                        // $80:F017  JSL $B9:99AD

    KIT_BLOCK(0x80F01B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                    // $80:F01B  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F01E  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00C0);                                    // $80:F021  LDX #$00C0
    kit_lda16<kNoFlags>(cpu, 0x1340);                                    // $80:F024  LDA #$1340
    kit_ldy16(cpu, 0x0700);                                              // $80:F027  LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F02A);                        // $80:F02A  JSL $B9:99AD

    KIT_BLOCK(0x80F02E, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xBAC3);                                    // $80:F02E  LDA #$BAC3
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:F031  LDY #$0000
    kit_ldx16(cpu, 0x0020);                                              // $80:F034  LDX #$0020
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F037);                 // $80:F037  JSL $B9:99F1

    KIT_BLOCK(0x80F03B, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xBC03);                                    // $80:F03B  LDA #$BC03
    kit_ldy16<kNoFlags>(cpu, 0x0090);                                    // $80:F03E  LDY #$0090
    kit_ldx16(cpu, 0x001C);                                              // $80:F041  LDX #$001C
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F044);                 // $80:F044  JSL $B9:99F1

    KIT_BLOCK(0x80F048, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0050);                                    // $80:F048  LDA #$0050
    kit_wr16(cpu, kit_abs(cpu, 0x0B19), cpu->a);                         // $80:F04B  STA $0B19
    kit_lda16<kNoFlags>(cpu, 0x0150);                                    // $80:F04E  LDA #$0150
    kit_wr16(cpu, kit_abs(cpu, 0x0BC1), cpu->a);                         // $80:F051  STA $0BC1
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $80:F054  LDA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x0B1B), cpu->a);                         // $80:F057  STA $0B1B
    kit_lda16<kNoFlags>(cpu, 0x0150);                                    // $80:F05A  LDA #$0150
    kit_wr16(cpu, kit_abs(cpu, 0x0BC3), cpu->a);                         // $80:F05D  STA $0BC3
    kit_lda16(cpu, 0x1500);                                              // $80:F060  LDA #$1500
    kit_wr16(cpu, kit_abs(cpu, 0x0E8B), cpu->a);                         // $80:F063  STA $0E8B
    KIT_JSR(lbl::CODE_80EDCD, 0x80F066);                                 // $80:F066  JSR $EDCD

    KIT_BLOCK(0x80F069, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x64, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x004C);                                    // $80:F069  LDA #$004C
    kit_wr16(cpu, kit_abs(cpu, 0x1109), cpu->a);                         // $80:F06C  STA $1109
    kit_lda16<kNoFlags>(cpu, 0x0018);                                    // $80:F06F  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x0D49), cpu->a);                         // $80:F072  STA $0D49
    kit_lda16<kNoFlags>(cpu, 0x00A0);                                    // $80:F075  LDA #$00A0
    kit_wr16(cpu, kit_abs(cpu, 0x0B1D), cpu->a);                         // $80:F078  STA $0B1D
    kit_lda16<kNoFlags>(cpu, 0x0180);                                    // $80:F07B  LDA #$0180
    kit_wr16(cpu, kit_abs(cpu, 0x0BC5), cpu->a);                         // $80:F07E  STA $0BC5
    kit_lda16<kNoFlags>(cpu, 0x0101);                                    // $80:F081  LDA #$0101
    kit_wr16(cpu, kit_abs(cpu, 0x0B91), cpu->a);                         // $80:F084  STA $0B91
    kit_lda16<kNoFlags>(cpu, 0x2660);                                    // $80:F087  LDA #$2660
    kit_wr16(cpu, kit_abs(cpu, 0x0C6D), cpu->a);                         // $80:F08A  STA $0C6D
    kit_lda16<kNoFlags>(cpu, 0x0048);                                    // $80:F08D  LDA #$0048
    kit_wr16(cpu, kit_abs(cpu, 0x110B), cpu->a);                         // $80:F090  STA $110B
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:F093  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D4B), cpu->a);                         // $80:F096  STA $0D4B
    kit_lda16<kNoFlags>(cpu, 0x00C0);                                    // $80:F099  LDA #$00C0
    kit_wr16(cpu, kit_abs(cpu, 0x0B1F), cpu->a);                         // $80:F09C  STA $0B1F
    kit_lda16<kNoFlags>(cpu, 0x0140);                                    // $80:F09F  LDA #$0140
    kit_wr16(cpu, kit_abs(cpu, 0x0BC7), cpu->a);                         // $80:F0A2  STA $0BC7
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:F0A5  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B93), cpu->a);                         // $80:F0A8  STA $0B93
    kit_lda16<kNoFlags>(cpu, 0x6280);                                    // $80:F0AB  LDA #$6280
    kit_wr16(cpu, kit_abs(cpu, 0x0C6F), cpu->a);                         // $80:F0AE  STA $0C6F
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:F0B1  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $80:F0B4  STA $051A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F069, 0x28), 0);                     // $80:F0B7  STZ $28
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:F0B9  LDX #$0000

block_F0BC:
    KIT_BLOCK(0x80F0BC, kit_cycles(kW16, kW16, {0xBF, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81CF8F)));  // $80:F0BC  LDA $81:CF8F,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0757), cpu->a);                       // $80:F0C0  STA $0757,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:F0C3  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:F0C4  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $80:F0C5  CPX #$0010
    if (kit_branch(cpu, 0x80F0BC, !cpu->flag_z)) goto block_F0BC;        // $80:F0C8  BNE $F0BC

    KIT_BLOCK(0x80F0CA, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xF0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));         // $80:F0CA  LDA $057D
    kit_bit_imm16(cpu, 0x0200);                                          // $80:F0CD  BIT #$0200
    if (kit_branch(cpu, 0x80F0CA, cpu->flag_z)) goto block_F0F0;         // $80:F0D0  BEQ $F0F0

    KIT_BLOCK(0x80F0D2, kit_cycles(kW16, kW16, {0xAE, 0xBF, 0x85, 0xA9, 0x85, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $80:F0D2  LDX $0567
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC001C)));  // $80:F0D5  LDA $FC:001C,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F0D2, 0x4C), cpu->a);                // $80:F0D9  STA $4C
    kit_lda16(cpu, 0x00FC);                                              // $80:F0DB  LDA #$00FC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F0D2, 0x4E), cpu->a);                // $80:F0DE  STA $4E
    KIT_JSR(lbl::CODE_80C219, 0x80F0E0);                                 // $80:F0E0  JSR $C219

    KIT_BLOCK(0x80F0E3, kit_cycles(kW16, kW16, {0x29, 0xA8, 0xB7, 0xAA, 0xA9, 0x20}));
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $80:F0E3  AND #$000E
    kit_tay16<kNoFlags>(cpu);                                            // $80:F0E6  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80F0E3, 0x4C))); // $80:F0E7  LDA [$4C],Y
    kit_tax16<kNoFlags>(cpu);                                            // $80:F0E9  TAX
    kit_lda16(cpu, 0x76E0);                                              // $80:F0EA  LDA #$76E0
    KIT_JSR(lbl::CODE_80E935, 0x80F0ED);                                 // $80:F0ED  JSR $E935

block_F0F0:
    KIT_BLOCK(0x80F0F0, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_sep(cpu, 0x20);                                                  // $80:F0F0  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x1103);                                    // $80:F0F2  LDX #$1103
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);                         // $80:F0F5  STX $4310
    kit_ldx16<kNoFlags>(cpu, 0x0687);                                    // $80:F0F8  LDX #$0687
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                         // $80:F0FB  STX $4312
    kit_wr8(cpu, kit_abs(cpu, 0x4314), 0);                               // $80:F0FE  STZ $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                               // $80:F101  STZ $4317
    kit_ldx16<kNoFlags>(cpu, 0x2103);                                    // $80:F104  LDX #$2103
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                         // $80:F107  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x06A7);                                    // $80:F10A  LDX #$06A7
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                         // $80:F10D  STX $4322
    kit_wr8(cpu, kit_abs(cpu, 0x4324), 0);                               // $80:F110  STZ $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                               // $80:F113  STZ $4327
    kit_ldx16<kNoFlags>(cpu, 0x2C01);                                    // $80:F116  LDX #$2C01
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x);                         // $80:F119  STX $4330
    kit_ldx16<kNoFlags>(cpu, 0x0757);                                    // $80:F11C  LDX #$0757
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x);                         // $80:F11F  STX $4332
    kit_wr8(cpu, kit_abs(cpu, 0x4334), 0);                               // $80:F122  STZ $4334
    kit_wr8(cpu, kit_abs(cpu, 0x4337), 0);                               // $80:F125  STZ $4337
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));         // $80:F128  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $80:F12B  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                          // $80:F12D  STA $2103
    kit_lda8(cpu, 0x01);                                                 // $80:F130  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                          // $80:F132  STA $420D
    kit_rep(cpu, 0x20);                                                  // $80:F135  REP #$20
    KIT_JSR(lbl::CODE_80CC94, 0x80F137);                                 // $80:F137  JSR $CC94

    KIT_BLOCK(0x80F13A, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F13A, 0x28), 0);                     // $80:F13A  STZ $28
    kit_lda16(cpu, 0xF142);                                              // $80:F13C  LDA #$F142
    KIT_JMP(lbl::CODE_80C1C9, 0x80F13F);                                 // $80:F13F  JMP $C1C9
}
