// Graphics set-up handler (scene mode 11): register preset 18, tilemap layout
// 11, upload list 19, the shared lists, the initial tilemap of CODE_B99362,
// the scroll reset and the 128 colours at $B9:C623 into CGRAM colours 0-127;
// RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8E25 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8E2A $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8E32 block
// stated at: $B9:8E39 block
// stated at: $B9:8E3F JSR CODE_B9906B
// stated at: $B9:8E42 JSR CODE_B99362
// stated at: $B9:8E45 JSR CODE_B98FF8
// stated at: $B9:8E48 block
// stated at: $B9:8E55 RTL
//
// precision: reconstructed
//
//   $B9:8E22  A9 0B 00     LDA #$000B
//   $B9:8E25  85 32        STA $32
//   $B9:8E27  A9 00 02     LDA #$0200
//   $B9:8E2A  85 4A        STA $4A
//   $B9:8E2C  A9 12 00     LDA #$0012
//   $B9:8E2F  20 DC A4     JSR $A4DC
//   $B9:8E32  A9 0B 00     LDA #$000B
//   $B9:8E35  22 66 8C 81  JSL $81:8C66
//   $B9:8E39  A9 13 00     LDA #$0013
//   $B9:8E3C  20 24 A9     JSR $A924
//   $B9:8E3F  20 6B 90     JSR $906B
//   $B9:8E42  20 62 93     JSR $9362
//   $B9:8E45  20 F8 8F     JSR $8FF8
//   $B9:8E48  A2 20 00     LDX #$0020
//   $B9:8E4B  A0 00 00     LDY #$0000
//   $B9:8E4E  A9 23 C6     LDA #$C623
//   $B9:8E51  22 F1 99 B9  JSL $B9:99F1
//   $B9:8E55  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98E22_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98E22_M0X0", 0xB98E22);

    KIT_BLOCK(0xB98E22, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x000B);                     // $B9:8E22  LDA #$000B
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98E22, 0x32), cpu->a); // $B9:8E25  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8E27  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98E22, 0x4A), cpu->a); // $B9:8E2A  STA $4A
    kit_lda16(cpu, 0x0012);                               // $B9:8E2C  LDA #$0012
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98E2F);                  // $B9:8E2F  JSR $A4DC

    KIT_BLOCK(0xB98E32, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                               // $B9:8E32  LDA #$000B
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98E35);     // $B9:8E35  JSL $81:8C66

    KIT_BLOCK(0xB98E39, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0013);                               // $B9:8E39  LDA #$0013
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98E3C);        // $B9:8E3C  JSR $A924

    KIT_BLOCK(0xB98E3F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98E3F);                  // $B9:8E3F  JSR $906B

    KIT_BLOCK(0xB98E42, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B99362, 0xB98E42);                  // $B9:8E42  JSR $9362

    KIT_BLOCK(0xB98E45, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98E45);                  // $B9:8E45  JSR $8FF8

    KIT_BLOCK(0xB98E48, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8E48  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $B9:8E4B  LDY #$0000
    kit_lda16(cpu, 0xC623);                               // $B9:8E4E  LDA #$C623
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98E51);  // $B9:8E51  JSL $B9:99F1

    KIT_BLOCK(0xB98E55, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98E55);                                    // $B9:8E55  RTL
}
