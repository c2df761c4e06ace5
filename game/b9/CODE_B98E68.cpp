// Graphics set-up handler (scene mode 12): register preset 19, tilemap layout
// 13, upload list 26, the shared lists, the initial tilemap of CODE_B993BA,
// the scroll reset and the 224 bytes at $B9:CE63 into CGRAM colours 0-111;
// RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8E6B $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8E70 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8E78 block
// stated at: $B9:8E7F block
// stated at: $B9:8E85 JSR CODE_B9906B
// stated at: $B9:8E88 JSR CODE_B993BA
// stated at: $B9:8E8B JSR CODE_B98FF8
// stated at: $B9:8E8E block
// stated at: $B9:8E9B RTL
//
// precision: reconstructed
//
//   $B9:8E68  A9 0C 00     LDA #$000C
//   $B9:8E6B  85 32        STA $32
//   $B9:8E6D  A9 00 02     LDA #$0200
//   $B9:8E70  85 4A        STA $4A
//   $B9:8E72  A9 13 00     LDA #$0013
//   $B9:8E75  20 DC A4     JSR $A4DC
//   $B9:8E78  A9 0D 00     LDA #$000D
//   $B9:8E7B  22 66 8C 81  JSL $81:8C66
//   $B9:8E7F  A9 1A 00     LDA #$001A
//   $B9:8E82  20 24 A9     JSR $A924
//   $B9:8E85  20 6B 90     JSR $906B
//   $B9:8E88  20 BA 93     JSR $93BA
//   $B9:8E8B  20 F8 8F     JSR $8FF8
//   $B9:8E8E  A2 1C 00     LDX #$001C
//   $B9:8E91  A0 00 00     LDY #$0000
//   $B9:8E94  A9 63 CE     LDA #$CE63
//   $B9:8E97  22 F1 99 B9  JSL $B9:99F1
//   $B9:8E9B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98E68_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98E68_M0X0", 0xB98E68);

    KIT_BLOCK(0xB98E68, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x000C);                     // $B9:8E68  LDA #$000C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98E68, 0x32), cpu->a); // $B9:8E6B  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8E6D  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98E68, 0x4A), cpu->a); // $B9:8E70  STA $4A
    kit_lda16(cpu, 0x0013);                               // $B9:8E72  LDA #$0013
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98E75);                  // $B9:8E75  JSR $A4DC

    KIT_BLOCK(0xB98E78, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000D);                               // $B9:8E78  LDA #$000D
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98E7B);     // $B9:8E7B  JSL $81:8C66

    KIT_BLOCK(0xB98E7F, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x001A);                               // $B9:8E7F  LDA #$001A
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98E82);        // $B9:8E82  JSR $A924

    KIT_BLOCK(0xB98E85, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98E85);                  // $B9:8E85  JSR $906B

    KIT_BLOCK(0xB98E88, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B993BA, 0xB98E88);                  // $B9:8E88  JSR $93BA

    KIT_BLOCK(0xB98E8B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98E8B);                  // $B9:8E8B  JSR $8FF8

    KIT_BLOCK(0xB98E8E, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x001C);                     // $B9:8E8E  LDX #$001C
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $B9:8E91  LDY #$0000
    kit_lda16(cpu, 0xCE63);                               // $B9:8E94  LDA #$CE63
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98E97);  // $B9:8E97  JSL $B9:99F1

    KIT_BLOCK(0xB98E9B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98E9B);                                    // $B9:8E9B  RTL
}
