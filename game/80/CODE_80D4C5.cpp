// First half of the picture screen's set-up, entered by the intro screen's
// jump once its fade-out has ended with bit 0 of $0569 set and bit 1 clear
// (it runs on the NMI's stack and never returns). Screen off (CODE_80C955),
// work RAM cleared (CODE_B88261), the display registers of the picture
// screen (mode 1, layer 1 only on the main screen, its map at $7400, layer
// 3's at $7C00, all character data at 0), the picture's $7000 bytes of
// character data from $EF:0700 to VRAM 0, the VRAM words from $7400 and
// from $7800 cleared, the map ($EF:0000-$EF:06FF) written backwards to VRAM
// $7800 with both flip bits of each entry inverted (the picture turned by
// half a turn), the map unchanged to $7400, 256 colours from $B9:B4A3,
// InidispShadow = 0 with fade control $02, HDMA channel 1 (BG1VOFS from
// $00:0687) and channel 3 (INIDISP from $00:D5C1) prepared but off; then it
// runs on into CODE_80D592 with X = 0 and Y = $00E0. The word writes to
// VMDATA rely on VMAIN = $80 left by earlier code, as the game does.
//
// Blocks at the described addresses, calls at their sites; the listing
// holds the bytes that the block addresses fix (the calls, the two VRAM
// clears, the VMADD and counter loads around the loop, the DMA arguments
// and the fade word). Not listed, since the description fixes no bytes:
// the register writes of $80:D4CC-$80:D509 (62 bytes; which word stores
// use STZ is open), the loop $80:D523-$80:D53D (27 bytes, more than a loop
// of the described steps needs; the word $EF:0000 + Y cannot be read with
// Y as index and a data bank of $80 without bytes the description does not
// give) and the HDMA set-up $80:D564-$80:D591 (a word store of 0 can be two
// STZ or LDX/STX). Those blocks charge the cycles of the plainest form of
// their steps.
//
// gap: $80:D4CC-$D509: 62 bytes of register writes whose forms (which
// word stores are STZ) the steps leave open, up to the stated call at $80:D50A
// gap: $80:D523-$D53D: 27 bytes for the reversed map copy, more than the
// described steps need, up to the stated block at $80:D53E
// gap: $80:D564-$D591: the HDMA set-up, whose zero stores (STZ or LDX/STX)
// the steps leave open, up to CODE_80D592
//
// precision: effect
//
//   $80:D4C5  20 55 C9     JSR $C955
//   $80:D4C8  22 61 82 B8  JSL $B8:8261
//
//   $80:D50A  22 AD 99 B9  JSL $B9:99AD
//   $80:D50E  A9 00 74     LDA #$7400
//   $80:D511  20 E4 C1     JSR $C1E4
//   $80:D514  A9 00 78     LDA #$7800
//   $80:D517  20 E4 C1     JSR $C1E4
//   $80:D51A  A9 00 78     LDA #$7800
//   $80:D51D  8D 16 21     STA $2116
//   $80:D520  A0 FE 06     LDY #$06FE
//
//   $80:D53E  A9 00 74     LDA #$7400
//   $80:D541  8D 16 21     STA $2116
//   $80:D544  A2 EF 00     LDX #$00EF
//   $80:D547  A9 00 00     LDA #$0000
//   $80:D54A  A0 00 07     LDY #$0700
//   $80:D54D  22 AD 99 B9  JSL $B9:99AD
//   $80:D551  A0 00 00     LDY #$0000
//   $80:D554  A2 40 00     LDX #$0040
//   $80:D557  A9 A3 B4     LDA #$B4A3
//   $80:D55A  22 F1 99 B9  JSL $B9:99F1
//   $80:D55E  A9 00 02     LDA #$0200
//   $80:D561  8D 1A 05     STA $051A
#include "recomp_labels.h"

namespace CODE_80D4C5_ns {

// The unlisted stretches, charged as their plainest form.
constexpr int kRegisters = kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xC2}) +
                           kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D,
                                                   0x9C, 0xA2, 0xA9, 0xA0});
constexpr int kFlipPass = kit_cycles(kW16, kW16, {0xBB, 0xBF, 0x49, 0x8D, 0x88, 0x88, 0x10});
constexpr int kHdma = kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xC2}) +
                      kit_cycles(kW16, kW16, {0xA2, 0xA0});

} // namespace CODE_80D4C5_ns

int CODE_80D4C5_M0X0(RecompCpu* cpu) {
    using namespace CODE_80D4C5_ns;
    KIT_PROLOGUE("CODE_80D4C5_M0X0", 0x80D4C5);

    KIT_BLOCK(0x80D4C5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80D4C5);                        // JSR $C955: screen off

    KIT_BLOCK(0x80D4C8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80D4C8);                        // JSL $B8:8261: work RAM clear

    // The display registers, then the arguments of the character upload.
    KIT_BLOCK(0x80D4CC, kRegisters);
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x01);
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                 // NMITIMEN = $01
    kit_lda8(cpu, 0x8F);
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                 // INIDISP = $8F
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);                      // OBSEL = 0
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);                      // SETINI = 0
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, 0x0001);
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                // BGMODE/MOSAIC = $01/$00
    kit_lda16(cpu, 0x0001);
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                // TM/TS = $01/$00
    kit_lda16(cpu, 0x0000);
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                // BG12NBA/BG34NBA = 0
    kit_lda16(cpu, 0x0074);
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                // BG1SC/BG2SC = $74/$00
    kit_lda16(cpu, 0x007C);
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a);                // BG3SC/BG4SC = $7C/$00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);                     // VMADD = 0
    kit_ldx16(cpu, 0x00EF);
    kit_lda16(cpu, 0x0700);
    kit_ldy16(cpu, 0x7000);

    KIT_BLOCK(0x80D50A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80D50A);               // JSL $B9:99AD: $7000 bytes to VRAM 0

    KIT_BLOCK(0x80D50E, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7400);                                     // LDA #$7400
    KIT_JSR(lbl::CODE_80C1E4, 0x80D511);                        // JSR $C1E4

    KIT_BLOCK(0x80D514, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);                                     // LDA #$7800
    KIT_JSR(lbl::CODE_80C1E4, 0x80D517);                        // JSR $C1E4

    KIT_BLOCK(0x80D51A, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA0}));
    kit_lda16(cpu, 0x7800);                                     // LDA #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                // STA $2116
    kit_ldy16(cpu, 0x06FE);                                     // LDY #$06FE

    // The half-turned copy: the map from its last word to its first, both
    // flip bits inverted, written forwards from VRAM $7800.
    for (;;) {
        KIT_BLOCK(0x80D523, kFlipPass);
        kit_tyx16(cpu);
        kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xEF0000)));
        kit_eor16(cpu, 0xC000);
        kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);            // VMDATA
        kit_dey16(cpu);
        kit_dey16(cpu);
        if (cpu->flag_n) break;
        kit_charge_branch(cpu, 0x80D523);
    }

    KIT_BLOCK(0x80D53E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16(cpu, 0x7400);                                     // LDA #$7400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                // STA $2116
    kit_ldx16(cpu, 0x00EF);                                     // LDX #$00EF
    kit_lda16(cpu, 0x0000);                                     // LDA #$0000
    kit_ldy16(cpu, 0x0700);                                     // LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80D54D);               // JSL $B9:99AD: the map to VRAM $7400

    KIT_BLOCK(0x80D551, kit_cycles(kW16, kW16, {0xA0, 0xA2, 0xA9, 0x22}));
    kit_ldy16(cpu, 0x0000);                                     // LDY #$0000
    kit_ldx16(cpu, 0x0040);                                     // LDX #$0040
    kit_lda16(cpu, 0xB4A3);                                     // LDA #$B4A3
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80D55A);        // JSL $B9:99F1: 256 colours

    KIT_BLOCK(0x80D55E, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0200);                                     // LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                // STA $051A: brightness 0, fade $02
    // HDMA channels 1 and 3, prepared but not enabled.
    kit_charge(cpu, 0x80D55E, kHdma);
    kit_sep(cpu, 0x20);
    kit_ldx16(cpu, 0x0E02);
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);                // DMAP1/BBAD1 = $02/$0E
    kit_ldx16(cpu, 0x0687);
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                // A1T1 = $0687
    kit_wr8(cpu, kit_abs(cpu, 0x4314), 0);                      // A1B1 = 0
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                      // DASB1 = 0
    kit_ldx16(cpu, 0x0000);
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x);                // DMAP3/BBAD3 = 0
    kit_ldx16(cpu, 0xD5C1);
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x);                // A1T3 = $D5C1
    kit_wr8(cpu, kit_abs(cpu, 0x4334), 0);                      // A1B3 = 0
    kit_wr8(cpu, kit_abs(cpu, 0x4337), 0);                      // DASB3 = 0
    kit_rep(cpu, 0x20);
    kit_ldx16(cpu, 0x0000);
    kit_ldy16(cpu, 0x00E0);
    KIT_JMP(lbl::CODE_80D592, 0x80D58F);                        // runs on into CODE_80D592
}
