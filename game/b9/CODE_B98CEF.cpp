// Graphics set-up handler (scene mode 8): register preset 13, tilemap layout
// 6, the compressed block at $E7:3BDE unpacked into WRAM from $7E:79FC, upload
// list 14, the shared lists, the scroll reset and the 128 colours at $B9:B3A3
// into CGRAM colours 0-127; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8CF2 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8CF7 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8CFF block
// stated at: $B9:8D06 block
// stated at: $B9:8D10 block
// stated at: $B9:8D16 JSR CODE_B9906B
// stated at: $B9:8D19 JSR CODE_B98FF8
// stated at: $B9:8D1C block
// stated at: $B9:8D29 RTL
//
// precision: reconstructed
//
//   $B9:8CEF  A9 08 00     LDA #$0008
//   $B9:8CF2  85 32        STA $32
//   $B9:8CF4  A9 00 02     LDA #$0200
//   $B9:8CF7  85 4A        STA $4A
//   $B9:8CF9  A9 0D 00     LDA #$000D
//   $B9:8CFC  20 DC A4     JSR $A4DC
//   $B9:8CFF  A9 06 00     LDA #$0006
//   $B9:8D02  22 66 8C 81  JSL $81:8C66
//   $B9:8D06  A0 DE 3B     LDY #$3BDE
//   $B9:8D09  A9 E7 00     LDA #$00E7
//   $B9:8D0C  22 FC 96 B8  JSL $B8:96FC
//   $B9:8D10  A9 0E 00     LDA #$000E
//   $B9:8D13  20 24 A9     JSR $A924
//   $B9:8D16  20 6B 90     JSR $906B
//   $B9:8D19  20 F8 8F     JSR $8FF8
//   $B9:8D1C  A2 20 00     LDX #$0020
//   $B9:8D1F  A0 00 00     LDY #$0000
//   $B9:8D22  A9 A3 B3     LDA #$B3A3
//   $B9:8D25  22 F1 99 B9  JSL $B9:99F1
//   $B9:8D29  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98CEF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98CEF_M0X0", 0xB98CEF);

    KIT_BLOCK(0xB98CEF, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                     // $B9:8CEF  LDA #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98CEF, 0x32), cpu->a); // $B9:8CF2  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8CF4  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98CEF, 0x4A), cpu->a); // $B9:8CF7  STA $4A
    kit_lda16(cpu, 0x000D);                               // $B9:8CF9  LDA #$000D
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98CFC);                  // $B9:8CFC  JSR $A4DC

    KIT_BLOCK(0xB98CFF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0006);                               // $B9:8CFF  LDA #$0006
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98D02);     // $B9:8D02  JSL $81:8C66

    KIT_BLOCK(0xB98D06, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, 0x3BDE);                     // $B9:8D06  LDY #$3BDE
    kit_lda16(cpu, 0x00E7);                               // $B9:8D09  LDA #$00E7
    KIT_JSL(lbl::GFX_DecompressToWRAM, 0xB98D0C);         // $B9:8D0C  JSL $B8:96FC

    KIT_BLOCK(0xB98D10, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000E);                               // $B9:8D10  LDA #$000E
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98D13);        // $B9:8D13  JSR $A924

    KIT_BLOCK(0xB98D16, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98D16);                  // $B9:8D16  JSR $906B

    KIT_BLOCK(0xB98D19, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98D19);                  // $B9:8D19  JSR $8FF8

    KIT_BLOCK(0xB98D1C, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8D1C  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $B9:8D1F  LDY #$0000
    kit_lda16(cpu, 0xB3A3);                               // $B9:8D22  LDA #$B3A3
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98D25);  // $B9:8D25  JSL $B9:99F1

    KIT_BLOCK(0xB98D29, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98D29);                                    // $B9:8D29  RTL
}
