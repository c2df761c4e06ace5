// Shared graphics set-up sequence (scene mode 7, vertical reference $0200):
// register preset 12, tilemap layout 4, upload list 13, the shared lists, the
// two-pass initial tilemap, the scroll reset (which also clears the camera y
// the tilemap left) and the 128 colours at $B9:B0A3 into CGRAM colours 0-127.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8CAC $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8CB1 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8CB9 block
// stated at: $B9:8CC0 block
// stated at: $B9:8CC6 JSR CODE_B9906B
// stated at: $B9:8CC9 JSR CODE_B9921D
// stated at: $B9:8CCC JSR CODE_B98FF8
// stated at: $B9:8CCF block
// stated at: $B9:8CDC RTS
//
// precision: reconstructed
//
//   $B9:8CA9  A9 07 00     LDA #$0007
//   $B9:8CAC  85 32        STA $32
//   $B9:8CAE  A9 00 02     LDA #$0200
//   $B9:8CB1  85 4A        STA $4A
//   $B9:8CB3  A9 0C 00     LDA #$000C
//   $B9:8CB6  20 DC A4     JSR $A4DC
//   $B9:8CB9  A9 04 00     LDA #$0004
//   $B9:8CBC  22 66 8C 81  JSL $81:8C66
//   $B9:8CC0  A9 0D 00     LDA #$000D
//   $B9:8CC3  20 24 A9     JSR $A924
//   $B9:8CC6  20 6B 90     JSR $906B
//   $B9:8CC9  20 1D 92     JSR $921D
//   $B9:8CCC  20 F8 8F     JSR $8FF8
//   $B9:8CCF  A9 A3 B0     LDA #$B0A3
//   $B9:8CD2  A2 20 00     LDX #$0020
//   $B9:8CD5  A0 00 00     LDY #$0000
//   $B9:8CD8  22 F1 99 B9  JSL $B9:99F1
//   $B9:8CDC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98CA9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98CA9_M0X0", 0xB98CA9);

    KIT_BLOCK(0xB98CA9, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0007);                     // $B9:8CA9  LDA #$0007
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98CA9, 0x32), cpu->a); // $B9:8CAC  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8CAE  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98CA9, 0x4A), cpu->a); // $B9:8CB1  STA $4A
    kit_lda16(cpu, 0x000C);                               // $B9:8CB3  LDA #$000C
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98CB6);                  // $B9:8CB6  JSR $A4DC

    KIT_BLOCK(0xB98CB9, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0004);                               // $B9:8CB9  LDA #$0004
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98CBC);     // $B9:8CBC  JSL $81:8C66

    KIT_BLOCK(0xB98CC0, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000D);                               // $B9:8CC0  LDA #$000D
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98CC3);        // $B9:8CC3  JSR $A924

    KIT_BLOCK(0xB98CC6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98CC6);                  // $B9:8CC6  JSR $906B

    KIT_BLOCK(0xB98CC9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9921D, 0xB98CC9);                  // $B9:8CC9  JSR $921D

    KIT_BLOCK(0xB98CCC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98CCC);                  // $B9:8CCC  JSR $8FF8

    KIT_BLOCK(0xB98CCF, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xB0A3);                     // $B9:8CCF  LDA #$B0A3
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8CD2  LDX #$0020
    kit_ldy16(cpu, 0x0000);                               // $B9:8CD5  LDY #$0000
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98CD8);  // $B9:8CD8  JSL $B9:99F1

    KIT_BLOCK(0xB98CDC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB98CDC);                                    // $B9:8CDC  RTS
}
