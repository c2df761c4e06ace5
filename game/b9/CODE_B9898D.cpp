// Graphics set-up handler (scene mode 2) of a colour-gradient screen: register
// preset 10, tilemap layout 3, VRAM $7800 and $7C00 cleared, upload list 12,
// the shared lists, the scroll reset, the 128 colours at $B9:A3DC into CGRAM
// colours 0-127, the derived colour table CODE_819A07 and the gradient HDMA
// set-up CODE_819AF2; DP $DD = $FE00 (no raster anchor); RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths; the order A, X, Y of the palette arguments is ours.
//
// free bytes: $B9:8990 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8995 $4A direct page, not absolute $004A (shortest)
// free bytes: $B9:89D4 $DD direct page, not absolute $00DD (shortest)
// stated at: $B9:899D block
// stated at: $B9:89A4 block
// stated at: $B9:89AA block
// stated at: $B9:89B0 block
// stated at: $B9:89B6 JSR CODE_B9906B
// stated at: $B9:89B9 JSR CODE_B98FF8
// stated at: $B9:89BC block
// stated at: $B9:89C9 JSL CODE_819A07
// stated at: $B9:89CD JSL CODE_819AF2
// stated at: $B9:89D1 block
//
// precision: reconstructed
//
//   $B9:898D  A9 02 00     LDA #$0002
//   $B9:8990  85 32        STA $32
//   $B9:8992  A9 00 02     LDA #$0200
//   $B9:8995  85 4A        STA $4A
//   $B9:8997  A9 0A 00     LDA #$000A
//   $B9:899A  20 DC A4     JSR $A4DC
//   $B9:899D  A9 03 00     LDA #$0003
//   $B9:89A0  22 66 8C 81  JSL $81:8C66
//   $B9:89A4  A9 00 78     LDA #$7800
//   $B9:89A7  20 CA 99     JSR $99CA
//   $B9:89AA  A9 00 7C     LDA #$7C00
//   $B9:89AD  20 CA 99     JSR $99CA
//   $B9:89B0  A9 0C 00     LDA #$000C
//   $B9:89B3  20 24 A9     JSR $A924
//   $B9:89B6  20 6B 90     JSR $906B
//   $B9:89B9  20 F8 8F     JSR $8FF8
//   $B9:89BC  A9 DC A3     LDA #$A3DC
//   $B9:89BF  A2 20 00     LDX #$0020
//   $B9:89C2  A0 00 00     LDY #$0000
//   $B9:89C5  22 F1 99 B9  JSL $B9:99F1
//   $B9:89C9  22 07 9A 81  JSL $81:9A07
//   $B9:89CD  22 F2 9A 81  JSL $81:9AF2
//   $B9:89D1  A9 00 FE     LDA #$FE00
//   $B9:89D4  85 DD        STA $DD
//   $B9:89D6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9898D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9898D_M0X0", 0xB9898D);

    KIT_BLOCK(0xB9898D, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                     // $B9:898D  LDA #$0002
    kit_wr16(cpu, kit_dp_c(cpu, 0xB9898D, 0x32), cpu->a); // $B9:8990  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8992  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB9898D, 0x4A), cpu->a); // $B9:8995  STA $4A
    kit_lda16(cpu, 0x000A);                               // $B9:8997  LDA #$000A
    KIT_JSR(lbl::CODE_B9A4DC, 0xB9899A);                  // $B9:899A  JSR $A4DC

    KIT_BLOCK(0xB9899D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                               // $B9:899D  LDA #$0003
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB989A0);     // $B9:89A0  JSL $81:8C66

    KIT_BLOCK(0xB989A4, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);                               // $B9:89A4  LDA #$7800
    KIT_JSR(lbl::CODE_B999CA, 0xB989A7);                  // $B9:89A7  JSR $99CA

    KIT_BLOCK(0xB989AA, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);                               // $B9:89AA  LDA #$7C00
    KIT_JSR(lbl::CODE_B999CA, 0xB989AD);                  // $B9:89AD  JSR $99CA

    KIT_BLOCK(0xB989B0, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000C);                               // $B9:89B0  LDA #$000C
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB989B3);        // $B9:89B3  JSR $A924

    KIT_BLOCK(0xB989B6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB989B6);                  // $B9:89B6  JSR $906B

    KIT_BLOCK(0xB989B9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB989B9);                  // $B9:89B9  JSR $8FF8

    KIT_BLOCK(0xB989BC, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xA3DC);                     // $B9:89BC  LDA #$A3DC
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:89BF  LDX #$0020
    kit_ldy16(cpu, 0x0000);                               // $B9:89C2  LDY #$0000
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB989C5);  // $B9:89C5  JSL $B9:99F1

    KIT_BLOCK(0xB989C9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819A07, 0xB989C9);                  // $B9:89C9  JSL $81:9A07

    KIT_BLOCK(0xB989CD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819AF2, 0xB989CD);                  // $B9:89CD  JSL $81:9AF2

    KIT_BLOCK(0xB989D1, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x6B}));
    kit_lda16(cpu, 0xFE00);                               // $B9:89D1  LDA #$FE00
    kit_wr16(cpu, kit_dp_c(cpu, 0xB989D1, 0xDD), cpu->a); // $B9:89D4  STA $DD
    KIT_RTL(0xB989D6);                                    // $B9:89D6  RTL
}
