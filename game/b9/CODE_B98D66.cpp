// Graphics set-up handler (scene mode 9, vertical reference $7000): tilemap
// layout 8, set before register preset 14; upload list 15, the shared lists,
// the initial tilemap of CODE_B992B2, the scroll reset and the 512 bytes
// at $B9:C723 into all 256 CGRAM colours; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8D69 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8D6E $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8D77 block
// stated at: $B9:8D7D block
// stated at: $B9:8D83 JSR CODE_B9906B
// stated at: $B9:8D86 JSR CODE_B992B2
// stated at: $B9:8D89 JSR CODE_B98FF8
// stated at: $B9:8D8C block
// stated at: $B9:8D99 RTL
//
// precision: reconstructed
//
//   $B9:8D66  A9 09 00     LDA #$0009
//   $B9:8D69  85 32        STA $32
//   $B9:8D6B  A9 00 70     LDA #$7000
//   $B9:8D6E  85 4A        STA $4A
//   $B9:8D70  A9 08 00     LDA #$0008
//   $B9:8D73  22 66 8C 81  JSL $81:8C66
//   $B9:8D77  A9 0E 00     LDA #$000E
//   $B9:8D7A  20 DC A4     JSR $A4DC
//   $B9:8D7D  A9 0F 00     LDA #$000F
//   $B9:8D80  20 24 A9     JSR $A924
//   $B9:8D83  20 6B 90     JSR $906B
//   $B9:8D86  20 B2 92     JSR $92B2
//   $B9:8D89  20 F8 8F     JSR $8FF8
//   $B9:8D8C  A2 40 00     LDX #$0040
//   $B9:8D8F  A0 00 00     LDY #$0000
//   $B9:8D92  A9 23 C7     LDA #$C723
//   $B9:8D95  22 F1 99 B9  JSL $B9:99F1
//   $B9:8D99  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98D66_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98D66_M0X0", 0xB98D66);

    KIT_BLOCK(0xB98D66, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0009);                     // $B9:8D66  LDA #$0009
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98D66, 0x32), cpu->a); // $B9:8D69  STA $32
    kit_lda16<kNoFlags>(cpu, 0x7000);                     // $B9:8D6B  LDA #$7000
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98D66, 0x4A), cpu->a); // $B9:8D6E  STA $4A
    kit_lda16(cpu, 0x0008);                               // $B9:8D70  LDA #$0008
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98D73);     // $B9:8D73  JSL $81:8C66

    KIT_BLOCK(0xB98D77, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000E);                               // $B9:8D77  LDA #$000E
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98D7A);                  // $B9:8D7A  JSR $A4DC

    KIT_BLOCK(0xB98D7D, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000F);                               // $B9:8D7D  LDA #$000F
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98D80);        // $B9:8D80  JSR $A924

    KIT_BLOCK(0xB98D83, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98D83);                  // $B9:8D83  JSR $906B

    KIT_BLOCK(0xB98D86, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B992B2, 0xB98D86);                  // $B9:8D86  JSR $92B2

    KIT_BLOCK(0xB98D89, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98D89);                  // $B9:8D89  JSR $8FF8

    KIT_BLOCK(0xB98D8C, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0040);                     // $B9:8D8C  LDX #$0040
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $B9:8D8F  LDY #$0000
    kit_lda16(cpu, 0xC723);                               // $B9:8D92  LDA #$C723
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98D95);  // $B9:8D95  JSL $B9:99F1

    KIT_BLOCK(0xB98D99, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98D99);                                    // $B9:8D99  RTL
}
