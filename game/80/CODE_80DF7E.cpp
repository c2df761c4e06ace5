// Player-mode menu screen set-up: display off, RAM clear, slot list, mode 1
// with BG1, BG3 on the main screen and BG2 on the subscreen; three character
// uploads ($EF:B89E, $C9:6A77, $EF:8DBE), the three tilemaps cleared, BG2's
// rows 0-23 written word by word from $EF:B29E with palette 7 forced, BG1's
// and BG3's tilemaps uploaded, colour addition of the subscreen, the 256
// colours of $B9:D463, a fade-in ($0200 at $051A), HDMA channel 1 set to TS
// from $00:E078, OAM upload prepared, $056D and FrameCounter cleared; then
// A = $E094 (CODE_80E094, the menu's frame routine) and the jump to the
// screen starter CODE_80C1C9.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix every instruction length.
//
// free bytes: $80:E070 $28 direct page, not absolute $0028 (shortest)
// extent: $80:DF7E-$E077, the routine's stated addresses
// stated at: $80:DF7E block
// stated at: $80:DF7E JSR CODE_80C955
// stated at: $80:DF81 block
// stated at: $80:DF81 JSL CODE_B88261
// stated at: $80:DF85 block
// stated at: $80:DF85 JSR CODE_80A1F4
// stated at: $80:DF88 block
// stated at: $80:DFB2 JSL DMA_UploadToVRAM_Far
// stated at: $80:DFB6 block
// stated at: $80:DFC5 JSL DMA_UploadToVRAM_Far
// stated at: $80:DFC9 block
// stated at: $80:DFD8 JSL DMA_UploadToVRAM_Far
// stated at: $80:DFDC block
// stated at: $80:DFDF JSR CODE_80C1E4
// stated at: $80:DFE2 block
// stated at: $80:DFE5 JSR CODE_80C1E4
// stated at: $80:DFE8 block
// stated at: $80:DFEB JSR CODE_80C1E4
// stated at: $80:DFEE block
// stated at: $80:DFF7 block
// stated at: $80:E008 block
// stated at: $80:E017 JSL DMA_UploadToVRAM_Far
// stated at: $80:E01B block
// stated at: $80:E02A JSL DMA_UploadToVRAM_Far
// stated at: $80:E02E block
// stated at: $80:E03D JSL Palette_DMAUploadFromBankB9
// stated at: $80:E041 block
// stated at: $80:E06D JSR CODE_80CC94
// stated at: $80:E070 block
// stated at: $80:E075 JMP CODE_80C1C9
//
// precision: reconstructed
//
//   $80:DF7E  20 55 C9     JSR $C955
//   $80:DF81  22 61 82 B8  JSL $B8:8261
//   $80:DF85  20 F4 A1     JSR $A1F4
//   $80:DF88  A9 01 00     LDA #$0001
//   $80:DF8B  8D 05 21     STA $2105
//   $80:DF8E  A9 05 02     LDA #$0205
//   $80:DF91  8D 2C 21     STA $212C
//   $80:DF94  A9 04 02     LDA #$0204
//   $80:DF97  8D 0B 21     STA $210B
//   $80:DF9A  A9 74 78     LDA #$7874
//   $80:DF9D  8D 07 21     STA $2107
//   $80:DFA0  A9 7C 00     LDA #$007C
//   $80:DFA3  8D 09 21     STA $2109
//   $80:DFA6  9C 16 21     STZ $2116
//   $80:DFA9  A2 EF 00     LDX #$00EF
//   $80:DFAC  A9 9E B8     LDA #$B89E
//   $80:DFAF  A0 20 2C     LDY #$2C20
//   $80:DFB2  22 AD 99 B9  JSL $B9:99AD
//   $80:DFB6  A9 00 20     LDA #$2000
//   $80:DFB9  8D 16 21     STA $2116
//   $80:DFBC  A2 C9 00     LDX #$00C9
//   $80:DFBF  A9 77 6A     LDA #$6A77
//   $80:DFC2  A0 00 34     LDY #$3400
//   $80:DFC5  22 AD 99 B9  JSL $B9:99AD
//   $80:DFC9  A9 00 40     LDA #$4000
//   $80:DFCC  8D 16 21     STA $2116
//   $80:DFCF  A2 EF 00     LDX #$00EF
//   $80:DFD2  A9 BE 8D     LDA #$8DBE
//   $80:DFD5  A0 00 26     LDY #$2600
//   $80:DFD8  22 AD 99 B9  JSL $B9:99AD
//   $80:DFDC  A9 00 74     LDA #$7400
//   $80:DFDF  20 E4 C1     JSR $C1E4
//   $80:DFE2  A9 00 78     LDA #$7800
//   $80:DFE5  20 E4 C1     JSR $C1E4
//   $80:DFE8  A9 00 7C     LDA #$7C00
//   $80:DFEB  20 E4 C1     JSR $C1E4
//   $80:DFEE  A9 00 78     LDA #$7800
//   $80:DFF1  8D 16 21     STA $2116
//   $80:DFF4  A2 00 00     LDX #$0000
//   $80:DFF7  BF 9E B2 EF  LDA $EF:B29E,X
//   $80:DFFB  09 00 1C     ORA #$1C00
//   $80:DFFE  8D 18 21     STA $2118
//   $80:E001  E8           INX
//   $80:E002  E8           INX
//   $80:E003  E0 00 06     CPX #$0600
//   $80:E006  D0 EF        BNE $DFF7
//   $80:E008  A9 00 74     LDA #$7400
//   $80:E00B  8D 16 21     STA $2116
//   $80:E00E  A2 EF 00     LDX #$00EF
//   $80:E011  A9 BE 86     LDA #$86BE
//   $80:E014  A0 00 07     LDY #$0700
//   $80:E017  22 AD 99 B9  JSL $B9:99AD
//   $80:E01B  A9 00 7C     LDA #$7C00
//   $80:E01E  8D 16 21     STA $2116
//   $80:E021  A2 EF 00     LDX #$00EF
//   $80:E024  A9 BE 7F     LDA #$7FBE
//   $80:E027  A0 00 07     LDY #$0700
//   $80:E02A  22 AD 99 B9  JSL $B9:99AD
//   $80:E02E  A9 02 25     LDA #$2502
//   $80:E031  8D 30 21     STA $2130
//   $80:E034  A9 63 D4     LDA #$D463
//   $80:E037  A0 00 00     LDY #$0000
//   $80:E03A  A2 40 00     LDX #$0040
//   $80:E03D  22 F1 99 B9  JSL $B9:99F1
//   $80:E041  A9 00 02     LDA #$0200
//   $80:E044  8D 1A 05     STA $051A
//   $80:E047  E2 20        SEP #$20
//   $80:E049  A2 00 2D     LDX #$2D00
//   $80:E04C  8E 10 43     STX $4310
//   $80:E04F  A2 78 E0     LDX #$E078
//   $80:E052  8E 12 43     STX $4312
//   $80:E055  9C 14 43     STZ $4314
//   $80:E058  9C 17 43     STZ $4317
//   $80:E05B  AD 11 42     LDA $4211
//   $80:E05E  A9 80        LDA #$80
//   $80:E060  8D 03 21     STA $2103
//   $80:E063  A9 01        LDA #$01
//   $80:E065  8D 0D 42     STA $420D
//   $80:E068  C2 20        REP #$20
//   $80:E06A  9C 6D 05     STZ $056D
//   $80:E06D  20 94 CC     JSR $CC94
//   $80:E070  64 28        STZ $28
//   $80:E072  A9 94 E0     LDA #$E094
//   $80:E075  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80DF7E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80DF7E_M0X0", 0x80DF7E);

    KIT_BLOCK(0x80DF7E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80DF7E);                                // $80:DF7E  JSR $C955

    KIT_BLOCK(0x80DF81, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80DF81);                                // $80:DF81  JSL $B8:8261

    KIT_BLOCK(0x80DF85, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80DF85);                                // $80:DF85  JSR $A1F4

    KIT_BLOCK(0x80DF88, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                   // $80:DF88  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                        // $80:DF8B  STA $2105
    kit_lda16<kNoFlags>(cpu, 0x0205);                                   // $80:DF8E  LDA #$0205
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                        // $80:DF91  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0204);                                   // $80:DF94  LDA #$0204
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                        // $80:DF97  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x7874);                                   // $80:DF9A  LDA #$7874
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                        // $80:DF9D  STA $2107
    kit_lda16<kNoFlags>(cpu, 0x007C);                                   // $80:DFA0  LDA #$007C
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a);                        // $80:DFA3  STA $2109
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);                             // $80:DFA6  STZ $2116
    kit_ldx16<kNoFlags>(cpu, 0x00EF);                                   // $80:DFA9  LDX #$00EF
    kit_lda16<kNoFlags>(cpu, 0xB89E);                                   // $80:DFAC  LDA #$B89E
    kit_ldy16(cpu, 0x2C20);                                             // $80:DFAF  LDY #$2C20
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80DFB2);                       // $80:DFB2  JSL $B9:99AD

    KIT_BLOCK(0x80DFB6, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x2000);                                   // $80:DFB6  LDA #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $80:DFB9  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00C9);                                   // $80:DFBC  LDX #$00C9
    kit_lda16<kNoFlags>(cpu, 0x6A77);                                   // $80:DFBF  LDA #$6A77
    kit_ldy16(cpu, 0x3400);                                             // $80:DFC2  LDY #$3400
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80DFC5);                       // $80:DFC5  JSL $B9:99AD

    KIT_BLOCK(0x80DFC9, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x4000);                                   // $80:DFC9  LDA #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $80:DFCC  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00EF);                                   // $80:DFCF  LDX #$00EF
    kit_lda16<kNoFlags>(cpu, 0x8DBE);                                   // $80:DFD2  LDA #$8DBE
    kit_ldy16(cpu, 0x2600);                                             // $80:DFD5  LDY #$2600
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80DFD8);                       // $80:DFD8  JSL $B9:99AD

    KIT_BLOCK(0x80DFDC, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7400);                                             // $80:DFDC  LDA #$7400
    KIT_JSR(lbl::CODE_80C1E4, 0x80DFDF);                                // $80:DFDF  JSR $C1E4

    KIT_BLOCK(0x80DFE2, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);                                             // $80:DFE2  LDA #$7800
    KIT_JSR(lbl::CODE_80C1E4, 0x80DFE5);                                // $80:DFE5  JSR $C1E4

    KIT_BLOCK(0x80DFE8, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);                                             // $80:DFE8  LDA #$7C00
    KIT_JSR(lbl::CODE_80C1E4, 0x80DFEB);                                // $80:DFEB  JSR $C1E4

    KIT_BLOCK(0x80DFEE, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7800);                                   // $80:DFEE  LDA #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $80:DFF1  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $80:DFF4  LDX #$0000

block_DFF7:
    KIT_BLOCK(0x80DFF7, kit_cycles(kW16, kW16, {0xBF, 0x09, 0x8D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xEFB29E))); // $80:DFF7  LDA $EF:B29E,X
    kit_ora16<kNoFlags>(cpu, 0x1C00);                                   // $80:DFFB  ORA #$1C00
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                        // $80:DFFE  STA $2118
    kit_inx16<kNoFlags>(cpu);                                           // $80:E001  INX
    kit_inx16<kNoFlags>(cpu);                                           // $80:E002  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0600);                            // $80:E003  CPX #$0600
    if (kit_branch(cpu, 0x80DFF7, !cpu->flag_z)) goto block_DFF7;       // $80:E006  BNE $DFF7

    KIT_BLOCK(0x80E008, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7400);                                   // $80:E008  LDA #$7400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $80:E00B  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00EF);                                   // $80:E00E  LDX #$00EF
    kit_lda16<kNoFlags>(cpu, 0x86BE);                                   // $80:E011  LDA #$86BE
    kit_ldy16(cpu, 0x0700);                                             // $80:E014  LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80E017);                       // $80:E017  JSL $B9:99AD

    KIT_BLOCK(0x80E01B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                   // $80:E01B  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $80:E01E  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00EF);                                   // $80:E021  LDX #$00EF
    kit_lda16<kNoFlags>(cpu, 0x7FBE);                                   // $80:E024  LDA #$7FBE
    kit_ldy16(cpu, 0x0700);                                             // $80:E027  LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80E02A);                       // $80:E02A  JSL $B9:99AD

    KIT_BLOCK(0x80E02E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x2502);                                   // $80:E02E  LDA #$2502
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                        // $80:E031  STA $2130
    kit_lda16<kNoFlags>(cpu, 0xD463);                                   // $80:E034  LDA #$D463
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                   // $80:E037  LDY #$0000
    kit_ldx16(cpu, 0x0040);                                             // $80:E03A  LDX #$0040
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80E03D);                // $80:E03D  JSL $B9:99F1

    KIT_BLOCK(0x80E041, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x9C, 0x20}));
    kit_lda16(cpu, 0x0200);                                             // $80:E041  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                        // $80:E044  STA $051A
    kit_sep(cpu, 0x20);                                                 // $80:E047  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x2D00);                                   // $80:E049  LDX #$2D00
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);                        // $80:E04C  STX $4310
    kit_ldx16<kNoFlags>(cpu, 0xE078);                                   // $80:E04F  LDX #$E078
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                        // $80:E052  STX $4312
    kit_wr8(cpu, kit_abs(cpu, 0x4314), 0);                              // $80:E055  STZ $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                              // $80:E058  STZ $4317
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));        // $80:E05B  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                      // $80:E05E  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                         // $80:E060  STA $2103
    kit_lda8(cpu, 0x01);                                                // $80:E063  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                         // $80:E065  STA $420D
    kit_rep(cpu, 0x20);                                                 // $80:E068  REP #$20
    kit_wr16(cpu, kit_abs(cpu, 0x056D), 0);                             // $80:E06A  STZ $056D
    KIT_JSR(lbl::CODE_80CC94, 0x80E06D);                                // $80:E06D  JSR $CC94

    KIT_BLOCK(0x80E070, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E070, 0x28), 0);                    // $80:E070  STZ $28
    kit_lda16(cpu, 0xE094);                                             // $80:E072  LDA #$E094
    KIT_JMP(lbl::CODE_80C1C9, 0x80E075);                                // $80:E075  JMP $C1C9
}
