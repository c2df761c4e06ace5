// Graphics set-up handler (scene mode 2): register preset 3, tilemap layout 3,
// upload list 5, the shared lists, the scroll reset, the 128 colours
// at $B9:A3DC into CGRAM colours 0-127, then a tail jump to the derived colour
// table CODE_819A72, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths; the order A, X, Y of the palette arguments is ours.
//
// free bytes: $B9:8912 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8917 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:891F block
// stated at: $B9:8926 block
// stated at: $B9:892C JSR CODE_B9906B
// stated at: $B9:892F JSR CODE_B98FF8
// stated at: $B9:8932 block
// stated at: $B9:893F JML
//
// precision: reconstructed
//
//   $B9:890F  A9 02 00     LDA #$0002
//   $B9:8912  85 32        STA $32
//   $B9:8914  A9 00 02     LDA #$0200
//   $B9:8917  85 4A        STA $4A
//   $B9:8919  A9 03 00     LDA #$0003
//   $B9:891C  20 DC A4     JSR $A4DC
//   $B9:891F  A9 03 00     LDA #$0003
//   $B9:8922  22 66 8C 81  JSL $81:8C66
//   $B9:8926  A9 05 00     LDA #$0005
//   $B9:8929  20 24 A9     JSR $A924
//   $B9:892C  20 6B 90     JSR $906B
//   $B9:892F  20 F8 8F     JSR $8FF8
//   $B9:8932  A9 DC A3     LDA #$A3DC
//   $B9:8935  A2 20 00     LDX #$0020
//   $B9:8938  A0 00 00     LDY #$0000
//   $B9:893B  22 F1 99 B9  JSL $B9:99F1
//   $B9:893F  5C 72 9A 81  JML $81:9A72
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9890F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9890F_M0X0", 0xB9890F);

    KIT_BLOCK(0xB9890F, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                     // $B9:890F  LDA #$0002
    kit_wr16(cpu, kit_dp_c(cpu, 0xB9890F, 0x32), cpu->a); // $B9:8912  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8914  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB9890F, 0x4A), cpu->a); // $B9:8917  STA $4A
    kit_lda16(cpu, 0x0003);                               // $B9:8919  LDA #$0003
    KIT_JSR(lbl::CODE_B9A4DC, 0xB9891C);                  // $B9:891C  JSR $A4DC

    KIT_BLOCK(0xB9891F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                               // $B9:891F  LDA #$0003
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98922);     // $B9:8922  JSL $81:8C66

    KIT_BLOCK(0xB98926, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0005);                               // $B9:8926  LDA #$0005
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98929);        // $B9:8929  JSR $A924

    KIT_BLOCK(0xB9892C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB9892C);                  // $B9:892C  JSR $906B

    KIT_BLOCK(0xB9892F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB9892F);                  // $B9:892F  JSR $8FF8

    KIT_BLOCK(0xB98932, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xA3DC);                     // $B9:8932  LDA #$A3DC
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8935  LDX #$0020
    kit_ldy16(cpu, 0x0000);                               // $B9:8938  LDY #$0000
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB9893B);  // $B9:893B  JSL $B9:99F1

    KIT_BLOCK(0xB9893F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_819A72, 0xB9893F);                  // $B9:893F  JML $81:9A72
}
