// Graphics set-up handler (scene mode 7): register preset 15, tilemap layout
// 4, upload list 16, the shared lists, the two-pass initial tilemap, the
// scroll reset, the 128 colours at $B9:B0A3 into CGRAM colours 0-127 and the
// derived colour table CODE_819A07; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8C74 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8C79 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8C81 block
// stated at: $B9:8C88 block
// stated at: $B9:8C8E JSR CODE_B9906B
// stated at: $B9:8C91 JSR CODE_B9921D
// stated at: $B9:8C94 JSR CODE_B98FF8
// stated at: $B9:8C97 block
// stated at: $B9:8CA4 JSL CODE_819A07
// stated at: $B9:8CA8 RTL
//
// precision: reconstructed
//
//   $B9:8C71  A9 07 00     LDA #$0007
//   $B9:8C74  85 32        STA $32
//   $B9:8C76  A9 00 02     LDA #$0200
//   $B9:8C79  85 4A        STA $4A
//   $B9:8C7B  A9 0F 00     LDA #$000F
//   $B9:8C7E  20 DC A4     JSR $A4DC
//   $B9:8C81  A9 04 00     LDA #$0004
//   $B9:8C84  22 66 8C 81  JSL $81:8C66
//   $B9:8C88  A9 10 00     LDA #$0010
//   $B9:8C8B  20 24 A9     JSR $A924
//   $B9:8C8E  20 6B 90     JSR $906B
//   $B9:8C91  20 1D 92     JSR $921D
//   $B9:8C94  20 F8 8F     JSR $8FF8
//   $B9:8C97  A2 20 00     LDX #$0020
//   $B9:8C9A  A0 00 00     LDY #$0000
//   $B9:8C9D  A9 A3 B0     LDA #$B0A3
//   $B9:8CA0  22 F1 99 B9  JSL $B9:99F1
//   $B9:8CA4  22 07 9A 81  JSL $81:9A07
//   $B9:8CA8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98C71_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98C71_M0X0", 0xB98C71);

    KIT_BLOCK(0xB98C71, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0007);                     // $B9:8C71  LDA #$0007
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98C71, 0x32), cpu->a); // $B9:8C74  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8C76  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98C71, 0x4A), cpu->a); // $B9:8C79  STA $4A
    kit_lda16(cpu, 0x000F);                               // $B9:8C7B  LDA #$000F
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98C7E);                  // $B9:8C7E  JSR $A4DC

    KIT_BLOCK(0xB98C81, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0004);                               // $B9:8C81  LDA #$0004
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98C84);     // $B9:8C84  JSL $81:8C66

    KIT_BLOCK(0xB98C88, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0010);                               // $B9:8C88  LDA #$0010
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98C8B);        // $B9:8C8B  JSR $A924

    KIT_BLOCK(0xB98C8E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98C8E);                  // $B9:8C8E  JSR $906B

    KIT_BLOCK(0xB98C91, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9921D, 0xB98C91);                  // $B9:8C91  JSR $921D

    KIT_BLOCK(0xB98C94, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98C94);                  // $B9:8C94  JSR $8FF8

    KIT_BLOCK(0xB98C97, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8C97  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $B9:8C9A  LDY #$0000
    kit_lda16(cpu, 0xB0A3);                               // $B9:8C9D  LDA #$B0A3
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98CA0);  // $B9:8CA0  JSL $B9:99F1

    KIT_BLOCK(0xB98CA4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819A07, 0xB98CA4);                  // $B9:8CA4  JSL $81:9A07

    KIT_BLOCK(0xB98CA8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98CA8);                                    // $B9:8CA8  RTL
}
