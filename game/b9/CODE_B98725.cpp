// Graphics set-up handler (scene mode 1): register preset 20, tilemap layout
// 1, upload list 27, the shared lists, the scroll reset through CODE_B98877,
// the derived colour table CODE_81992F, the 128 colours at $B9:AF65 into CGRAM
// colours 0-127, then a tail jump to the upload of the 16 colours at $B9:D343
// into colours 80-95; its RTL returns to the level load chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths; the order A, X, Y of the palette arguments is ours.
//
// free bytes: $B9:8728 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:872D $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8735 block
// stated at: $B9:873C block
// stated at: $B9:8742 JSR CODE_B9906B
// stated at: $B9:8745 JSR CODE_B98877
// stated at: $B9:8748 JSL CODE_81992F
// stated at: $B9:874C block
// stated at: $B9:8759 block
//
// precision: reconstructed
//
//   $B9:8725  A9 01 00     LDA #$0001
//   $B9:8728  85 32        STA $32
//   $B9:872A  A9 00 02     LDA #$0200
//   $B9:872D  85 4A        STA $4A
//   $B9:872F  A9 14 00     LDA #$0014
//   $B9:8732  20 DC A4     JSR $A4DC
//   $B9:8735  A9 01 00     LDA #$0001
//   $B9:8738  22 66 8C 81  JSL $81:8C66
//   $B9:873C  A9 1B 00     LDA #$001B
//   $B9:873F  20 24 A9     JSR $A924
//   $B9:8742  20 6B 90     JSR $906B
//   $B9:8745  20 77 88     JSR $8877
//   $B9:8748  22 2F 99 81  JSL $81:992F
//   $B9:874C  A9 65 AF     LDA #$AF65
//   $B9:874F  A2 20 00     LDX #$0020
//   $B9:8752  A0 00 00     LDY #$0000
//   $B9:8755  22 F1 99 B9  JSL $B9:99F1
//   $B9:8759  A9 43 D3     LDA #$D343
//   $B9:875C  A2 04 00     LDX #$0004
//   $B9:875F  A0 50 00     LDY #$0050
//   $B9:8762  5C F1 99 B9  JML $B9:99F1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98725_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98725_M0X0", 0xB98725);

    KIT_BLOCK(0xB98725, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                     // $B9:8725  LDA #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98725, 0x32), cpu->a); // $B9:8728  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:872A  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98725, 0x4A), cpu->a); // $B9:872D  STA $4A
    kit_lda16(cpu, 0x0014);                               // $B9:872F  LDA #$0014
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98732);                  // $B9:8732  JSR $A4DC

    KIT_BLOCK(0xB98735, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                               // $B9:8735  LDA #$0001
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98738);     // $B9:8738  JSL $81:8C66

    KIT_BLOCK(0xB9873C, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x001B);                               // $B9:873C  LDA #$001B
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB9873F);        // $B9:873F  JSR $A924

    KIT_BLOCK(0xB98742, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98742);                  // $B9:8742  JSR $906B

    KIT_BLOCK(0xB98745, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98877, 0xB98745);                  // $B9:8745  JSR $8877

    KIT_BLOCK(0xB98748, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81992F, 0xB98748);                  // $B9:8748  JSL $81:992F

    KIT_BLOCK(0xB9874C, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xAF65);                     // $B9:874C  LDA #$AF65
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:874F  LDX #$0020
    kit_ldy16(cpu, 0x0000);                               // $B9:8752  LDY #$0000
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98755);  // $B9:8755  JSL $B9:99F1

    KIT_BLOCK(0xB98759, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0xD343);                     // $B9:8759  LDA #$D343
    kit_ldx16<kNoFlags>(cpu, 0x0004);                     // $B9:875C  LDX #$0004
    kit_ldy16(cpu, 0x0050);                               // $B9:875F  LDY #$0050
    KIT_JML(lbl::Palette_DMAUploadFromBankB9, 0xB98762);  // $B9:8762  JML $B9:99F1
}
