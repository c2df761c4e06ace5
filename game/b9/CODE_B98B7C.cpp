// Graphics set-up handler (scene mode 5) of a colour-gradient screen: register
// preset 8, tilemap layout 2, upload list 11, the shared lists, the scroll
// reset, the 128 colours at $B9:A2DC into CGRAM colours 0-127 and the gradient
// HDMA set-up CODE_819AF2; DP $DD = $FE00 (no raster anchor); RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths; the order A, X, Y of the palette arguments is ours.
//
// free bytes: $B9:8B7F $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8B84 $4A direct page, not absolute $004A (shortest)
// free bytes: $B9:8BB3 $DD direct page, not absolute $00DD (shortest)
// stated at: $B9:8B8C block
// stated at: $B9:8B93 block
// stated at: $B9:8B99 JSR CODE_B9906B
// stated at: $B9:8B9C JSR CODE_B98FF8
// stated at: $B9:8B9F block
// stated at: $B9:8BAC JSL CODE_819AF2
// stated at: $B9:8BB0 block
//
// precision: reconstructed
//
//   $B9:8B7C  A9 05 00     LDA #$0005
//   $B9:8B7F  85 32        STA $32
//   $B9:8B81  A9 00 02     LDA #$0200
//   $B9:8B84  85 4A        STA $4A
//   $B9:8B86  A9 08 00     LDA #$0008
//   $B9:8B89  20 DC A4     JSR $A4DC
//   $B9:8B8C  A9 02 00     LDA #$0002
//   $B9:8B8F  22 66 8C 81  JSL $81:8C66
//   $B9:8B93  A9 0B 00     LDA #$000B
//   $B9:8B96  20 24 A9     JSR $A924
//   $B9:8B99  20 6B 90     JSR $906B
//   $B9:8B9C  20 F8 8F     JSR $8FF8
//   $B9:8B9F  A9 DC A2     LDA #$A2DC
//   $B9:8BA2  A2 20 00     LDX #$0020
//   $B9:8BA5  A0 00 00     LDY #$0000
//   $B9:8BA8  22 F1 99 B9  JSL $B9:99F1
//   $B9:8BAC  22 F2 9A 81  JSL $81:9AF2
//   $B9:8BB0  A9 00 FE     LDA #$FE00
//   $B9:8BB3  85 DD        STA $DD
//   $B9:8BB5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98B7C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98B7C_M0X0", 0xB98B7C);

    KIT_BLOCK(0xB98B7C, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0005);                     // $B9:8B7C  LDA #$0005
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98B7C, 0x32), cpu->a); // $B9:8B7F  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8B81  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98B7C, 0x4A), cpu->a); // $B9:8B84  STA $4A
    kit_lda16(cpu, 0x0008);                               // $B9:8B86  LDA #$0008
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98B89);                  // $B9:8B89  JSR $A4DC

    KIT_BLOCK(0xB98B8C, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                               // $B9:8B8C  LDA #$0002
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98B8F);     // $B9:8B8F  JSL $81:8C66

    KIT_BLOCK(0xB98B93, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000B);                               // $B9:8B93  LDA #$000B
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98B96);        // $B9:8B96  JSR $A924

    KIT_BLOCK(0xB98B99, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98B99);                  // $B9:8B99  JSR $906B

    KIT_BLOCK(0xB98B9C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98B9C);                  // $B9:8B9C  JSR $8FF8

    KIT_BLOCK(0xB98B9F, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xA2DC);                     // $B9:8B9F  LDA #$A2DC
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8BA2  LDX #$0020
    kit_ldy16(cpu, 0x0000);                               // $B9:8BA5  LDY #$0000
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98BA8);  // $B9:8BA8  JSL $B9:99F1

    KIT_BLOCK(0xB98BAC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819AF2, 0xB98BAC);                  // $B9:8BAC  JSL $81:9AF2

    KIT_BLOCK(0xB98BB0, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x6B}));
    kit_lda16(cpu, 0xFE00);                               // $B9:8BB0  LDA #$FE00
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98BB0, 0xDD), cpu->a); // $B9:8BB3  STA $DD
    KIT_RTL(0xB98BB5);                                    // $B9:8BB5  RTL
}
