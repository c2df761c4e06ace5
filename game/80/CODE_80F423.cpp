// Screen set-up for entrance numbers $F4-$F9: screen off, song $14, RAM
// cleared, BG mode 1 with BG3 on top (BG1 and sprites on the main screen,
// BG3 on the sub screen, added by colour math), the shared background
// set-up, BG1's picture from bank $F4 (its tile source wraps within the
// bank), colours 0-127 and 176-255 from bank $B9, BG3's offsets 0, the heroes
// in slots 0 and 2 and three figures in slots 4, 6 and 8, channel 3's table
// copied from $81:CF8F, with bit 8 of EventFlags one message drawn centred
// (of eight by bits 1-3 of the new random byte when bit 0 of GameStateFlags
// is set, else of two by bit 1, the list by ActiveHeroSelector = 1 or not),
// HDMA channels 1-3 programmed but left off, the OAM copy prepared; then
// CODE_80C1C9 installs the per-frame routine at $80:F5E1, which follows this
// routine directly.
//
// Bytes reconstructed from the routine's steps (one LDA before each store of
// a constant, the slot words in the order the steps give, the register loads
// before each call in the order the steps name them, each message list with
// its own mask step); the routine ending directly before $80:F5E1 fixes the
// total length, and the stated call at $80:F4B5 the bytes before it: the
// two zero stores to BG3HOFS by STZ (as CODE_80EAA6 lays the same step),
// the SaveSignatureIndex load by LDA and TAX and the message test's skip
// to step 19 by an inverted branch over a JMP are our choice.
//
// free bytes: $80:F540 BIT #$0100 for the bit test: A is read again (mnemonic)
// free bytes: $80:F426 $80:F52A $80:F5D9 $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:F552 $4E direct page, not absolute $004E (shortest)
// free bytes: $80:F560 $80:F576 $80:F57E $4C direct page, not absolute $004C (shortest)
// free bytes: $80:F562 $80:F580 $38 direct page, not absolute $0038 (shortest)
// free bytes: $80:F568 $80:F578 BRA, not JMP (shortest)
// free bytes: $80:F543-$F547 BNE $F548, JMP $F58F for the message test's skip to step 19, three
// bytes longer than one BEQ: with the zero stores of step 12 by STZ, the stated call at $80:F4B5
// and the stated call at $80:F58C leave them to fill (stated)
// stated at: $80:F44E JSR CODE_80EE3E
// stated at: $80:F4B5 JSR CODE_80EDCD
// stated at: $80:F58C JSR CODE_80E935
//
// precision: reconstructed
//
//   $80:F423  20 55 C9     JSR $C955
//   $80:F426  64 28        STZ $28
//   $80:F428  A9 14 00     LDA #$0014
//   $80:F42B  22 49 90 B9  JSL $B9:9049
//   $80:F42F  22 61 82 B8  JSL $B8:8261
//   $80:F433  20 F4 A1     JSR $A1F4
//   $80:F436  A9 11 04     LDA #$0411
//   $80:F439  8D 2C 21     STA $212C
//   $80:F43C  A9 01 06     LDA #$0601
//   $80:F43F  8D 0B 21     STA $210B
//   $80:F442  A9 09 00     LDA #$0009
//   $80:F445  8D 05 21     STA $2105
//   $80:F448  A9 02 31     LDA #$3102
//   $80:F44B  8D 30 21     STA $2130
//   $80:F44E  20 3E EE     JSR $EE3E
//   $80:F451  A9 00 10     LDA #$1000
//   $80:F454  8D 16 21     STA $2116
//   $80:F457  A2 F4 00     LDX #$00F4
//   $80:F45A  A9 FE A0     LDA #$A0FE
//   $80:F45D  A0 00 70     LDY #$7000
//   $80:F460  22 AD 99 B9  JSL $B9:99AD
//   $80:F464  A9 00 7C     LDA #$7C00
//   $80:F467  8D 16 21     STA $2116
//   $80:F46A  A2 F4 00     LDX #$00F4
//   $80:F46D  A9 FD 99     LDA #$99FD
//   $80:F470  A0 00 07     LDY #$0700
//   $80:F473  22 AD 99 B9  JSL $B9:99AD
//   $80:F477  A9 83 B9     LDA #$B983
//   $80:F47A  A0 00 00     LDY #$0000
//   $80:F47D  A2 20 00     LDX #$0020
//   $80:F480  22 F1 99 B9  JSL $B9:99F1
//   $80:F484  A9 E3 B8     LDA #$B8E3
//   $80:F487  A0 B0 00     LDY #$00B0
//   $80:F48A  A2 14 00     LDX #$0014
//   $80:F48D  22 F1 99 B9  JSL $B9:99F1
//   $80:F491  9C 11 21     STZ $2111
//   $80:F494  9C 11 21     STZ $2111
//   $80:F497  A9 40 00     LDA #$0040
//   $80:F49A  8D 19 0B     STA $0B19
//   $80:F49D  A9 48 01     LDA #$0148
//   $80:F4A0  8D C1 0B     STA $0BC1
//   $80:F4A3  A9 18 00     LDA #$0018
//   $80:F4A6  8D 1B 0B     STA $0B1B
//   $80:F4A9  A9 48 01     LDA #$0148
//   $80:F4AC  8D C3 0B     STA $0BC3
//   $80:F4AF  A9 80 07     LDA #$0780
//   $80:F4B2  8D 8B 0E     STA $0E8B
//   $80:F4B5  20 CD ED     JSR $EDCD
//   $80:F4B8  A9 F0 16     LDA #$16F0
//   $80:F4BB  8D 15 0D     STA $0D15
//   $80:F4BE  A9 16 00     LDA #$0016
//   $80:F4C1  8D 49 0D     STA $0D49
//   $80:F4C4  A9 40 00     LDA #$0040
//   $80:F4C7  8D 1D 0B     STA $0B1D
//   $80:F4CA  A9 98 01     LDA #$0198
//   $80:F4CD  8D C5 0B     STA $0BC5
//   $80:F4D0  A9 01 01     LDA #$0101
//   $80:F4D3  8D 91 0B     STA $0B91
//   $80:F4D6  A9 60 2C     LDA #$2C60
//   $80:F4D9  8D 6D 0C     STA $0C6D
//   $80:F4DC  A9 42 00     LDA #$0042
//   $80:F4DF  8D 0B 11     STA $110B
//   $80:F4E2  A9 04 00     LDA #$0004
//   $80:F4E5  8D 4B 0D     STA $0D4B
//   $80:F4E8  A9 80 00     LDA #$0080
//   $80:F4EB  8D 1F 0B     STA $0B1F
//   $80:F4EE  A9 48 01     LDA #$0148
//   $80:F4F1  8D C7 0B     STA $0BC7
//   $80:F4F4  A9 00 01     LDA #$0100
//   $80:F4F7  8D 93 0B     STA $0B93
//   $80:F4FA  A9 A0 66     LDA #$66A0
//   $80:F4FD  8D 6F 0C     STA $0C6F
//   $80:F500  A9 44 00     LDA #$0044
//   $80:F503  8D 0D 11     STA $110D
//   $80:F506  A9 04 00     LDA #$0004
//   $80:F509  8D 4D 0D     STA $0D4D
//   $80:F50C  A9 80 00     LDA #$0080
//   $80:F50F  8D 21 0B     STA $0B21
//   $80:F512  A9 48 01     LDA #$0148
//   $80:F515  8D C9 0B     STA $0BC9
//   $80:F518  A9 01 01     LDA #$0101
//   $80:F51B  8D 95 0B     STA $0B95
//   $80:F51E  A9 C0 6E     LDA #$6EC0
//   $80:F521  8D 71 0C     STA $0C71
//   $80:F524  A9 00 02     LDA #$0200
//   $80:F527  8D 1A 05     STA $051A
//   $80:F52A  64 28        STZ $28
//   $80:F52C  A2 00 00     LDX #$0000
//   $80:F52F  BF 8F CF 81  LDA $81:CF8F,X
//   $80:F533  9D 57 07     STA $0757,X
//   $80:F536  E8           INX
//   $80:F537  E8           INX
//   $80:F538  E0 10 00     CPX #$0010
//   $80:F53B  D0 F2        BNE $F52F
//   $80:F53D  AD 7D 05     LDA $057D
//   $80:F540  89 00 01     BIT #$0100
//   $80:F543  D0 03        BNE $F548
//   $80:F545  4C 8F F5     JMP $F58F
//   $80:F548  20 19 C2     JSR $C219
//   $80:F54B  AD 67 05     LDA $0567
//   $80:F54E  AA           TAX
//   $80:F54F  A9 FC 00     LDA #$00FC
//   $80:F552  85 4E        STA $4E
//   $80:F554  AD 79 05     LDA $0579
//   $80:F557  29 01 00     AND #$0001
//   $80:F55A  F0 0E        BEQ $F56A
//   $80:F55C  BF 24 00 FC  LDA $FC:0024,X
//   $80:F560  85 4C        STA $4C
//   $80:F562  A5 38        LDA $38
//   $80:F564  29 0E 00     AND #$000E
//   $80:F567  A8           TAY
//   $80:F568  80 1C        BRA $F586
//   $80:F56A  AD 6F 05     LDA $056F
//   $80:F56D  C9 01 00     CMP #$0001
//   $80:F570  D0 08        BNE $F57A
//   $80:F572  BF 28 00 FC  LDA $FC:0028,X
//   $80:F576  85 4C        STA $4C
//   $80:F578  80 06        BRA $F580
//   $80:F57A  BF 2C 00 FC  LDA $FC:002C,X
//   $80:F57E  85 4C        STA $4C
//   $80:F580  A5 38        LDA $38
//   $80:F582  29 02 00     AND #$0002
//   $80:F585  A8           TAY
//   $80:F586  B7 4C        LDA [$4C],Y
//   $80:F588  AA           TAX
//   $80:F589  A9 E0 76     LDA #$76E0
//   $80:F58C  20 35 E9     JSR $E935
//   $80:F58F  E2 20        SEP #$20
//   $80:F591  A2 03 11     LDX #$1103
//   $80:F594  8E 10 43     STX $4310
//   $80:F597  A2 87 06     LDX #$0687
//   $80:F59A  8E 12 43     STX $4312
//   $80:F59D  9C 14 43     STZ $4314
//   $80:F5A0  9C 17 43     STZ $4317
//   $80:F5A3  A2 03 21     LDX #$2103
//   $80:F5A6  8E 20 43     STX $4320
//   $80:F5A9  A2 A7 06     LDX #$06A7
//   $80:F5AC  8E 22 43     STX $4322
//   $80:F5AF  9C 24 43     STZ $4324
//   $80:F5B2  9C 27 43     STZ $4327
//   $80:F5B5  A2 01 2C     LDX #$2C01
//   $80:F5B8  8E 30 43     STX $4330
//   $80:F5BB  A2 57 07     LDX #$0757
//   $80:F5BE  8E 32 43     STX $4332
//   $80:F5C1  9C 34 43     STZ $4334
//   $80:F5C4  9C 37 43     STZ $4337
//   $80:F5C7  AD 11 42     LDA $4211
//   $80:F5CA  A9 80        LDA #$80
//   $80:F5CC  8D 03 21     STA $2103
//   $80:F5CF  A9 01        LDA #$01
//   $80:F5D1  8D 0D 42     STA $420D
//   $80:F5D4  C2 20        REP #$20
//   $80:F5D6  20 94 CC     JSR $CC94
//   $80:F5D9  64 28        STZ $28
//   $80:F5DB  A9 E1 F5     LDA #$F5E1
//   $80:F5DE  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80F423_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80F423_M0X0", 0x80F423);

    KIT_BLOCK(0x80F423, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80F423);                                 // $80:F423  JSR $C955

    KIT_BLOCK(0x80F426, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F426, 0x28), 0);                     // $80:F426  STZ $28
    kit_lda16(cpu, 0x0014);                                              // $80:F428  LDA #$0014
    KIT_JSL(lbl::CODE_B99049, 0x80F42B);                                 // $80:F42B  JSL $B9:9049

    KIT_BLOCK(0x80F42F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80F42F);                                 // $80:F42F  JSL $B8:8261

    KIT_BLOCK(0x80F433, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80F433);                                 // $80:F433  JSR $A1F4

    KIT_BLOCK(0x80F436, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0411);                                    // $80:F436  LDA #$0411
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:F439  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0601);                                    // $80:F43C  LDA #$0601
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                         // $80:F43F  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x0009);                                    // $80:F442  LDA #$0009
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                         // $80:F445  STA $2105
    kit_lda16(cpu, 0x3102);                                              // $80:F448  LDA #$3102
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                         // $80:F44B  STA $2130
    KIT_JSR(lbl::CODE_80EE3E, 0x80F44E);                                 // $80:F44E  JSR $EE3E

    KIT_BLOCK(0x80F451, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x1000);                                    // $80:F451  LDA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F454  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F4);                                    // $80:F457  LDX #$00F4
    kit_lda16<kNoFlags>(cpu, 0xA0FE);                                    // $80:F45A  LDA #$A0FE
    kit_ldy16(cpu, 0x7000);                                              // $80:F45D  LDY #$7000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F460);                        // $80:F460  JSL $B9:99AD

    KIT_BLOCK(0x80F464, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                    // $80:F464  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F467  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F4);                                    // $80:F46A  LDX #$00F4
    kit_lda16<kNoFlags>(cpu, 0x99FD);                                    // $80:F46D  LDA #$99FD
    kit_ldy16(cpu, 0x0700);                                              // $80:F470  LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F473);                        // $80:F473  JSL $B9:99AD

    KIT_BLOCK(0x80F477, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xB983);                                    // $80:F477  LDA #$B983
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:F47A  LDY #$0000
    kit_ldx16(cpu, 0x0020);                                              // $80:F47D  LDX #$0020
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F480);                 // $80:F480  JSL $B9:99F1

    KIT_BLOCK(0x80F484, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xB8E3);                                    // $80:F484  LDA #$B8E3
    kit_ldy16<kNoFlags>(cpu, 0x00B0);                                    // $80:F487  LDY #$00B0
    kit_ldx16(cpu, 0x0014);                                              // $80:F48A  LDX #$0014
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F48D);                 // $80:F48D  JSL $B9:99F1

    KIT_BLOCK(0x80F491, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);                              // $80:F491  STZ $2111
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);                              // $80:F494  STZ $2111
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $80:F497  LDA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x0B19), cpu->a);                         // $80:F49A  STA $0B19
    kit_lda16<kNoFlags>(cpu, 0x0148);                                    // $80:F49D  LDA #$0148
    kit_wr16(cpu, kit_abs(cpu, 0x0BC1), cpu->a);                         // $80:F4A0  STA $0BC1
    kit_lda16<kNoFlags>(cpu, 0x0018);                                    // $80:F4A3  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x0B1B), cpu->a);                         // $80:F4A6  STA $0B1B
    kit_lda16<kNoFlags>(cpu, 0x0148);                                    // $80:F4A9  LDA #$0148
    kit_wr16(cpu, kit_abs(cpu, 0x0BC3), cpu->a);                         // $80:F4AC  STA $0BC3
    kit_lda16(cpu, 0x0780);                                              // $80:F4AF  LDA #$0780
    kit_wr16(cpu, kit_abs(cpu, 0x0E8B), cpu->a);                         // $80:F4B2  STA $0E8B
    KIT_JSR(lbl::CODE_80EDCD, 0x80F4B5);                                 // $80:F4B5  JSR $EDCD

    KIT_BLOCK(0x80F4B8, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x64, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x16F0);                                    // $80:F4B8  LDA #$16F0
    kit_wr16(cpu, kit_abs(cpu, 0x0D15), cpu->a);                         // $80:F4BB  STA $0D15
    kit_lda16<kNoFlags>(cpu, 0x0016);                                    // $80:F4BE  LDA #$0016
    kit_wr16(cpu, kit_abs(cpu, 0x0D49), cpu->a);                         // $80:F4C1  STA $0D49
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $80:F4C4  LDA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x0B1D), cpu->a);                         // $80:F4C7  STA $0B1D
    kit_lda16<kNoFlags>(cpu, 0x0198);                                    // $80:F4CA  LDA #$0198
    kit_wr16(cpu, kit_abs(cpu, 0x0BC5), cpu->a);                         // $80:F4CD  STA $0BC5
    kit_lda16<kNoFlags>(cpu, 0x0101);                                    // $80:F4D0  LDA #$0101
    kit_wr16(cpu, kit_abs(cpu, 0x0B91), cpu->a);                         // $80:F4D3  STA $0B91
    kit_lda16<kNoFlags>(cpu, 0x2C60);                                    // $80:F4D6  LDA #$2C60
    kit_wr16(cpu, kit_abs(cpu, 0x0C6D), cpu->a);                         // $80:F4D9  STA $0C6D
    kit_lda16<kNoFlags>(cpu, 0x0042);                                    // $80:F4DC  LDA #$0042
    kit_wr16(cpu, kit_abs(cpu, 0x110B), cpu->a);                         // $80:F4DF  STA $110B
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:F4E2  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D4B), cpu->a);                         // $80:F4E5  STA $0D4B
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $80:F4E8  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x0B1F), cpu->a);                         // $80:F4EB  STA $0B1F
    kit_lda16<kNoFlags>(cpu, 0x0148);                                    // $80:F4EE  LDA #$0148
    kit_wr16(cpu, kit_abs(cpu, 0x0BC7), cpu->a);                         // $80:F4F1  STA $0BC7
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:F4F4  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B93), cpu->a);                         // $80:F4F7  STA $0B93
    kit_lda16<kNoFlags>(cpu, 0x66A0);                                    // $80:F4FA  LDA #$66A0
    kit_wr16(cpu, kit_abs(cpu, 0x0C6F), cpu->a);                         // $80:F4FD  STA $0C6F
    kit_lda16<kNoFlags>(cpu, 0x0044);                                    // $80:F500  LDA #$0044
    kit_wr16(cpu, kit_abs(cpu, 0x110D), cpu->a);                         // $80:F503  STA $110D
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:F506  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D4D), cpu->a);                         // $80:F509  STA $0D4D
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $80:F50C  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x0B21), cpu->a);                         // $80:F50F  STA $0B21
    kit_lda16<kNoFlags>(cpu, 0x0148);                                    // $80:F512  LDA #$0148
    kit_wr16(cpu, kit_abs(cpu, 0x0BC9), cpu->a);                         // $80:F515  STA $0BC9
    kit_lda16<kNoFlags>(cpu, 0x0101);                                    // $80:F518  LDA #$0101
    kit_wr16(cpu, kit_abs(cpu, 0x0B95), cpu->a);                         // $80:F51B  STA $0B95
    kit_lda16<kNoFlags>(cpu, 0x6EC0);                                    // $80:F51E  LDA #$6EC0
    kit_wr16(cpu, kit_abs(cpu, 0x0C71), cpu->a);                         // $80:F521  STA $0C71
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:F524  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $80:F527  STA $051A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F4B8, 0x28), 0);                     // $80:F52A  STZ $28
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:F52C  LDX #$0000

block_F52F:
    KIT_BLOCK(0x80F52F, kit_cycles(kW16, kW16, {0xBF, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81CF8F)));  // $80:F52F  LDA $81:CF8F,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0757), cpu->a);                       // $80:F533  STA $0757,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:F536  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:F537  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $80:F538  CPX #$0010
    if (kit_branch(cpu, 0x80F52F, !cpu->flag_z)) goto block_F52F;        // $80:F53B  BNE $F52F

    KIT_BLOCK(0x80F53D, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));         // $80:F53D  LDA $057D
    kit_bit_imm16(cpu, 0x0100);                                          // $80:F540  BIT #$0100
    if (kit_branch(cpu, 0x80F53D, !cpu->flag_z)) goto block_F548;        // $80:F543  BNE $F548

    KIT_BLOCK(0x80F545, kit_cycles(kW16, kW16, {0x4C}));
    goto block_F58F;                                                     // $80:F545  JMP $F58F

block_F548:
    KIT_BLOCK(0x80F548, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C219, 0x80F548);                                 // $80:F548  JSR $C219

    KIT_BLOCK(0x80F54B, kit_cycles(kW16, kW16, {0xAD, 0xAA, 0xA9, 0x85, 0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $80:F54B  LDA $0567
    kit_tax16<kNoFlags>(cpu);                                            // $80:F54E  TAX
    kit_lda16<kNoFlags>(cpu, 0x00FC);                                    // $80:F54F  LDA #$00FC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F54B, 0x4E), cpu->a);                // $80:F552  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:F554  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:F557  AND #$0001
    if (kit_branch(cpu, 0x80F54B, cpu->flag_z)) goto block_F56A;         // $80:F55A  BEQ $F56A

    KIT_BLOCK(0x80F55C, kit_cycles(kW16, kW16, {0xBF, 0x85, 0xA5, 0x29, 0xA8, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC0024)));  // $80:F55C  LDA $FC:0024,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F55C, 0x4C), cpu->a);                // $80:F560  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F55C, 0x38))); // $80:F562  LDA $38
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $80:F564  AND #$000E
    kit_tay16(cpu);                                                      // $80:F567  TAY
    goto block_F586;                                                     // $80:F568  BRA $F586

block_F56A:
    KIT_BLOCK(0x80F56A, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $80:F56A  LDA $056F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:F56D  CMP #$0001
    if (kit_branch(cpu, 0x80F56A, !cpu->flag_z)) goto block_F57A;        // $80:F570  BNE $F57A

    KIT_BLOCK(0x80F572, kit_cycles(kW16, kW16, {0xBF, 0x85, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC0028)));            // $80:F572  LDA $FC:0028,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F572, 0x4C), cpu->a);                // $80:F576  STA $4C
    goto block_F580;                                                     // $80:F578  BRA $F580

block_F57A:
    KIT_BLOCK(0x80F57A, kit_cycles(kW16, kW16, {0xBF, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC002C)));  // $80:F57A  LDA $FC:002C,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F57A, 0x4C), cpu->a);                // $80:F57E  STA $4C

block_F580:
    KIT_BLOCK(0x80F580, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xA8}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F580, 0x38))); // $80:F580  LDA $38
    kit_and16<kNoFlags>(cpu, 0x0002);                                    // $80:F582  AND #$0002
    kit_tay16<kNoFlags>(cpu);                                            // $80:F585  TAY

block_F586:
    KIT_BLOCK(0x80F586, kit_cycles(kW16, kW16, {0xB7, 0xAA, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80F586, 0x4C))); // $80:F586  LDA [$4C],Y
    kit_tax16<kNoFlags>(cpu);                                            // $80:F588  TAX
    kit_lda16(cpu, 0x76E0);                                              // $80:F589  LDA #$76E0
    KIT_JSR(lbl::CODE_80E935, 0x80F58C);                                 // $80:F58C  JSR $E935

block_F58F:
    KIT_BLOCK(0x80F58F, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_sep(cpu, 0x20);                                                  // $80:F58F  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x1103);                                    // $80:F591  LDX #$1103
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);                         // $80:F594  STX $4310
    kit_ldx16<kNoFlags>(cpu, 0x0687);                                    // $80:F597  LDX #$0687
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                         // $80:F59A  STX $4312
    kit_wr8(cpu, kit_abs(cpu, 0x4314), 0);                               // $80:F59D  STZ $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                               // $80:F5A0  STZ $4317
    kit_ldx16<kNoFlags>(cpu, 0x2103);                                    // $80:F5A3  LDX #$2103
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                         // $80:F5A6  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x06A7);                                    // $80:F5A9  LDX #$06A7
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                         // $80:F5AC  STX $4322
    kit_wr8(cpu, kit_abs(cpu, 0x4324), 0);                               // $80:F5AF  STZ $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                               // $80:F5B2  STZ $4327
    kit_ldx16<kNoFlags>(cpu, 0x2C01);                                    // $80:F5B5  LDX #$2C01
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x);                         // $80:F5B8  STX $4330
    kit_ldx16<kNoFlags>(cpu, 0x0757);                                    // $80:F5BB  LDX #$0757
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x);                         // $80:F5BE  STX $4332
    kit_wr8(cpu, kit_abs(cpu, 0x4334), 0);                               // $80:F5C1  STZ $4334
    kit_wr8(cpu, kit_abs(cpu, 0x4337), 0);                               // $80:F5C4  STZ $4337
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));         // $80:F5C7  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $80:F5CA  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                          // $80:F5CC  STA $2103
    kit_lda8(cpu, 0x01);                                                 // $80:F5CF  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                          // $80:F5D1  STA $420D
    kit_rep(cpu, 0x20);                                                  // $80:F5D4  REP #$20
    KIT_JSR(lbl::CODE_80CC94, 0x80F5D6);                                 // $80:F5D6  JSR $CC94

    KIT_BLOCK(0x80F5D9, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F5D9, 0x28), 0);                     // $80:F5D9  STZ $28
    kit_lda16(cpu, 0xF5E1);                                              // $80:F5DB  LDA #$F5E1
    KIT_JMP(lbl::CODE_80C1C9, 0x80F5DE);                                 // $80:F5DE  JMP $C1C9
}
