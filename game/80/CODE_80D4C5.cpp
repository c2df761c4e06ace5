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
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths. The HDMA set-up $80:D564-$D591 is its
// steps in their plain forms, which fill the 46 bytes up to CODE_80D592
// exactly; of the two 6-byte forms of the word 0 to $4330/$4331 (two STZ or
// LDX #$0000 / STX) the word store is the one the step names.
// The listing is partial: two stretches have no known bytes, and the
// interpreter runs them as the cartridge's own code. The first follows the
// work RAM clear, so the translated body runs the two calls and hands the
// frame on at $80:D4CC; the stretches after it are listed for the load-time
// check.
// gap: $80:D4CC-$D509: 62 bytes of register writes whose forms (which word
// stores are STZ) the steps leave open, up to the stated call at $80:D50A
// gap: $80:D523-$D53D: 27 bytes for the reversed map copy, more than the
// described steps need, up to the stated block at $80:D53E
// free bytes: $80:D50E-$D516 $80:D53E-$D55D the arguments as immediate loads into the named registers (shortest)
// free bytes: $80:D51A-$D51F $80:D53E-$D543 VMADD by LDA # / STA $2116 (bank form: CODE_80BA2C)
// free bytes: $80:D55E-$D563 the word $0200 by LDA # / STA $051A (shortest)
// free bytes: $80:D566-$D571 $80:D57E-$D583 the channel words by LDX # / STX (bank form: CODE_80BA2C)
// free bytes: $80:D572-$D577 $80:D584-$D589 the zero bytes by STZ (bank form: CODE_80BA2C)
// free bytes: $80:D578-$D57D the word $0000 to $4330/$4331 by LDX #$0000 / STX $4330, the word store the step names (stated)
// stated at: $80:D4C5 JSR CODE_80C955
// stated at: $80:D4C8 JSL CODE_B88261
// stated at: $80:D50A JSL DMA_UploadToVRAM_Far
// stated at: $80:D50E LDA
// stated at: $80:D514 LDA
// stated at: $80:D51A LDA
// stated at: $80:D53E LDA
// stated at: $80:D54D JSL DMA_UploadToVRAM_Far
// stated at: $80:D551 LDY
// stated at: $80:D55A JSL Palette_DMAUploadFromBankB9
// stated at: $80:D55E LDA
//
// precision: reconstructed
//
//   $80:D4C5  20 55 C9     JSR $C955
//   $80:D4C8  22 61 82 B8  JSL $B8:8261  // interpret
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
//   $80:D564  E2 20        SEP #$20
//   $80:D566  A2 02 0E     LDX #$0E02
//   $80:D569  8E 10 43     STX $4310
//   $80:D56C  A2 87 06     LDX #$0687
//   $80:D56F  8E 12 43     STX $4312
//   $80:D572  9C 14 43     STZ $4314
//   $80:D575  9C 17 43     STZ $4317
//   $80:D578  A2 00 00     LDX #$0000
//   $80:D57B  8E 30 43     STX $4330
//   $80:D57E  A2 C1 D5     LDX #$D5C1
//   $80:D581  8E 32 43     STX $4332
//   $80:D584  9C 34 43     STZ $4334
//   $80:D587  9C 37 43     STZ $4337
//   $80:D58A  C2 20        REP #$20
//   $80:D58C  A2 00 00     LDX #$0000
//   $80:D58F  A0 E0 00     LDY #$00E0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80D4C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80D4C5_M0X0", 0x80D4C5);

    KIT_BLOCK(0x80D4C5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80D4C5); // $80:D4C5  JSR $C955

    KIT_BLOCK(0x80D4C8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80D4C8); // $80:D4C8  JSL $B8:8261
    KIT_JMP_OTHER(0x80D4CC, 0x80D4CC);   // the interpreter runs on from $80:D4CC
}
