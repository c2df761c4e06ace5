// Graphics set-up handler (scene mode 13): register preset 22, tilemap layout
// 12, VRAM $6C00 cleared, upload list 29, the shared lists, the initial
// tilemap of CODE_B993BA, the scroll reset and the 128 colours at $B9:D683
// into CGRAM colours 0-127; then a tail jump to the object sequencer's entry
// CODE_81D302, whose routine's RTL returns to the level load chain (it leaves
// the data bank at $81).
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8FBE $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8FC3 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8FCB block
// stated at: $B9:8FD2 block
// stated at: $B9:8FD8 block
// stated at: $B9:8FDE JSR CODE_B9906B
// stated at: $B9:8FE1 JSR CODE_B993BA
// stated at: $B9:8FE4 JSR CODE_B98FF8
// stated at: $B9:8FE7 block
// stated at: $B9:8FF4 JML
//
// precision: reconstructed
//
//   $B9:8FBB  A9 0D 00     LDA #$000D
//   $B9:8FBE  85 32        STA $32
//   $B9:8FC0  A9 00 02     LDA #$0200
//   $B9:8FC3  85 4A        STA $4A
//   $B9:8FC5  A9 16 00     LDA #$0016
//   $B9:8FC8  20 DC A4     JSR $A4DC
//   $B9:8FCB  A9 0C 00     LDA #$000C
//   $B9:8FCE  22 66 8C 81  JSL $81:8C66
//   $B9:8FD2  A9 00 6C     LDA #$6C00
//   $B9:8FD5  20 CA 99     JSR $99CA
//   $B9:8FD8  A9 1D 00     LDA #$001D
//   $B9:8FDB  20 24 A9     JSR $A924
//   $B9:8FDE  20 6B 90     JSR $906B
//   $B9:8FE1  20 BA 93     JSR $93BA
//   $B9:8FE4  20 F8 8F     JSR $8FF8
//   $B9:8FE7  A2 20 00     LDX #$0020
//   $B9:8FEA  A0 00 00     LDY #$0000
//   $B9:8FED  A9 83 D6     LDA #$D683
//   $B9:8FF0  22 F1 99 B9  JSL $B9:99F1
//   $B9:8FF4  5C 02 D3 81  JML $81:D302
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98FBB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98FBB_M0X0", 0xB98FBB);

    KIT_BLOCK(0xB98FBB, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x000D);                     // $B9:8FBB  LDA #$000D
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98FBB, 0x32), cpu->a); // $B9:8FBE  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8FC0  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98FBB, 0x4A), cpu->a); // $B9:8FC3  STA $4A
    kit_lda16(cpu, 0x0016);                               // $B9:8FC5  LDA #$0016
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98FC8);                  // $B9:8FC8  JSR $A4DC

    KIT_BLOCK(0xB98FCB, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000C);                               // $B9:8FCB  LDA #$000C
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98FCE);     // $B9:8FCE  JSL $81:8C66

    KIT_BLOCK(0xB98FD2, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x6C00);                               // $B9:8FD2  LDA #$6C00
    KIT_JSR(lbl::CODE_B999CA, 0xB98FD5);                  // $B9:8FD5  JSR $99CA

    KIT_BLOCK(0xB98FD8, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x001D);                               // $B9:8FD8  LDA #$001D
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98FDB);        // $B9:8FDB  JSR $A924

    KIT_BLOCK(0xB98FDE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98FDE);                  // $B9:8FDE  JSR $906B

    KIT_BLOCK(0xB98FE1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B993BA, 0xB98FE1);                  // $B9:8FE1  JSR $93BA

    KIT_BLOCK(0xB98FE4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98FE4);                  // $B9:8FE4  JSR $8FF8

    KIT_BLOCK(0xB98FE7, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8FE7  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $B9:8FEA  LDY #$0000
    kit_lda16(cpu, 0xD683);                               // $B9:8FED  LDA #$D683
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98FF0);  // $B9:8FF0  JSL $B9:99F1

    KIT_BLOCK(0xB98FF4, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_81D302, 0xB98FF4);                  // $B9:8FF4  JML $81:D302
}
