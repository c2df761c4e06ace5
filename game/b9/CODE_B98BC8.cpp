// Graphics set-up handler (scene mode 6) of a colour-gradient screen: register
// preset 6, tilemap layout 2, upload list 9, the shared lists, the scroll
// reset, the 128 colours at $B9:A2DC into CGRAM colours 0-127 and the gradient
// HDMA set-up CODE_819AF2; DP $DD = $FE00 (no raster anchor); bit 9 of
// GameStateFlags set, its other bits kept; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths; the order A, X, Y of the palette arguments is ours.
//
// free bytes: $B9:8BCB $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8BD0 $4A direct page, not absolute $004A (shortest)
// free bytes: $B9:8BFF $DD direct page, not absolute $00DD (shortest)
// stated at: $B9:8BD8 block
// stated at: $B9:8BDF block
// stated at: $B9:8BE5 JSR CODE_B9906B
// stated at: $B9:8BE8 JSR CODE_B98FF8
// stated at: $B9:8BEB block
// stated at: $B9:8BF8 JSL CODE_819AF2
// stated at: $B9:8BFC block
//
// precision: reconstructed
//
//   $B9:8BC8  A9 06 00     LDA #$0006
//   $B9:8BCB  85 32        STA $32
//   $B9:8BCD  A9 00 02     LDA #$0200
//   $B9:8BD0  85 4A        STA $4A
//   $B9:8BD2  A9 06 00     LDA #$0006
//   $B9:8BD5  20 DC A4     JSR $A4DC
//   $B9:8BD8  A9 02 00     LDA #$0002
//   $B9:8BDB  22 66 8C 81  JSL $81:8C66
//   $B9:8BDF  A9 09 00     LDA #$0009
//   $B9:8BE2  20 24 A9     JSR $A924
//   $B9:8BE5  20 6B 90     JSR $906B
//   $B9:8BE8  20 F8 8F     JSR $8FF8
//   $B9:8BEB  A9 DC A2     LDA #$A2DC
//   $B9:8BEE  A2 20 00     LDX #$0020
//   $B9:8BF1  A0 00 00     LDY #$0000
//   $B9:8BF4  22 F1 99 B9  JSL $B9:99F1
//   $B9:8BF8  22 F2 9A 81  JSL $81:9AF2
//   $B9:8BFC  A9 00 FE     LDA #$FE00
//   $B9:8BFF  85 DD        STA $DD
//   $B9:8C01  A9 00 02     LDA #$0200
//   $B9:8C04  0D 79 05     ORA $0579
//   $B9:8C07  8D 79 05     STA $0579
//   $B9:8C0A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98BC8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98BC8_M0X0", 0xB98BC8);

    KIT_BLOCK(0xB98BC8, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0006);                     // $B9:8BC8  LDA #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98BC8, 0x32), cpu->a); // $B9:8BCB  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8BCD  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98BC8, 0x4A), cpu->a); // $B9:8BD0  STA $4A
    kit_lda16(cpu, 0x0006);                               // $B9:8BD2  LDA #$0006
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98BD5);                  // $B9:8BD5  JSR $A4DC

    KIT_BLOCK(0xB98BD8, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                               // $B9:8BD8  LDA #$0002
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98BDB);     // $B9:8BDB  JSL $81:8C66

    KIT_BLOCK(0xB98BDF, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0009);                               // $B9:8BDF  LDA #$0009
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98BE2);        // $B9:8BE2  JSR $A924

    KIT_BLOCK(0xB98BE5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98BE5);                  // $B9:8BE5  JSR $906B

    KIT_BLOCK(0xB98BE8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98BE8);                  // $B9:8BE8  JSR $8FF8

    KIT_BLOCK(0xB98BEB, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xA2DC);                     // $B9:8BEB  LDA #$A2DC
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8BEE  LDX #$0020
    kit_ldy16(cpu, 0x0000);                               // $B9:8BF1  LDY #$0000
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98BF4);  // $B9:8BF4  JSL $B9:99F1

    KIT_BLOCK(0xB98BF8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819AF2, 0xB98BF8);                  // $B9:8BF8  JSL $81:9AF2

    KIT_BLOCK(0xB98BFC, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x0D, 0x8D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0xFE00);                     // $B9:8BFC  LDA #$FE00
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98BFC, 0xDD), cpu->a); // $B9:8BFF  STA $DD
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8C01  LDA #$0200
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));  // $B9:8C04  ORA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);          // $B9:8C07  STA $0579
    KIT_RTL(0xB98C0A);                                    // $B9:8C0A  RTL
}
