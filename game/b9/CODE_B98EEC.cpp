// Graphics set-up handler (scene mode 13): register preset 21, tilemap layout
// 12, VRAM $6C00 cleared, upload list 28, the shared lists, the initial
// tilemap of CODE_B993BA, the scroll reset and the 128 colours at $B9:D363
// into CGRAM colours 0-127; then a tail jump to the object sequencer's entry
// CODE_81D302, whose routine's RTL returns to the level load chain (it leaves
// the data bank at $81).
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8EEF $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8EF4 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8EFC block
// stated at: $B9:8F03 block
// stated at: $B9:8F09 block
// stated at: $B9:8F0F JSR CODE_B9906B
// stated at: $B9:8F12 JSR CODE_B993BA
// stated at: $B9:8F15 JSR CODE_B98FF8
// stated at: $B9:8F18 block
// stated at: $B9:8F25 JML
//
// precision: reconstructed
//
//   $B9:8EEC  A9 0D 00     LDA #$000D
//   $B9:8EEF  85 32        STA $32
//   $B9:8EF1  A9 00 02     LDA #$0200
//   $B9:8EF4  85 4A        STA $4A
//   $B9:8EF6  A9 15 00     LDA #$0015
//   $B9:8EF9  20 DC A4     JSR $A4DC
//   $B9:8EFC  A9 0C 00     LDA #$000C
//   $B9:8EFF  22 66 8C 81  JSL $81:8C66
//   $B9:8F03  A9 00 6C     LDA #$6C00
//   $B9:8F06  20 CA 99     JSR $99CA
//   $B9:8F09  A9 1C 00     LDA #$001C
//   $B9:8F0C  20 24 A9     JSR $A924
//   $B9:8F0F  20 6B 90     JSR $906B
//   $B9:8F12  20 BA 93     JSR $93BA
//   $B9:8F15  20 F8 8F     JSR $8FF8
//   $B9:8F18  A2 20 00     LDX #$0020
//   $B9:8F1B  A0 00 00     LDY #$0000
//   $B9:8F1E  A9 63 D3     LDA #$D363
//   $B9:8F21  22 F1 99 B9  JSL $B9:99F1
//   $B9:8F25  5C 02 D3 81  JML $81:D302
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98EEC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98EEC_M0X0", 0xB98EEC);

    KIT_BLOCK(0xB98EEC, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x000D);                     // $B9:8EEC  LDA #$000D
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98EEC, 0x32), cpu->a); // $B9:8EEF  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8EF1  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98EEC, 0x4A), cpu->a); // $B9:8EF4  STA $4A
    kit_lda16(cpu, 0x0015);                               // $B9:8EF6  LDA #$0015
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98EF9);                  // $B9:8EF9  JSR $A4DC

    KIT_BLOCK(0xB98EFC, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000C);                               // $B9:8EFC  LDA #$000C
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98EFF);     // $B9:8EFF  JSL $81:8C66

    KIT_BLOCK(0xB98F03, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x6C00);                               // $B9:8F03  LDA #$6C00
    KIT_JSR(lbl::CODE_B999CA, 0xB98F06);                  // $B9:8F06  JSR $99CA

    KIT_BLOCK(0xB98F09, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x001C);                               // $B9:8F09  LDA #$001C
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98F0C);        // $B9:8F0C  JSR $A924

    KIT_BLOCK(0xB98F0F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98F0F);                  // $B9:8F0F  JSR $906B

    KIT_BLOCK(0xB98F12, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B993BA, 0xB98F12);                  // $B9:8F12  JSR $93BA

    KIT_BLOCK(0xB98F15, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98F15);                  // $B9:8F15  JSR $8FF8

    KIT_BLOCK(0xB98F18, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8F18  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $B9:8F1B  LDY #$0000
    kit_lda16(cpu, 0xD363);                               // $B9:8F1E  LDA #$D363
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98F21);  // $B9:8F21  JSL $B9:99F1

    KIT_BLOCK(0xB98F25, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_81D302, 0xB98F25);                  // $B9:8F25  JML $81:D302
}
