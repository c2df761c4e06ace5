// Graphics set-up handler (scene mode 5): register preset 7, tilemap layout 9,
// upload list 10, the shared lists, the scroll reset and the 128 colours
// at $B9:9A14 into CGRAM colours 0-127; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8C20 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8C25 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8C2D block
// stated at: $B9:8C34 block
// stated at: $B9:8C3A JSR CODE_B9906B
// stated at: $B9:8C3D JSR CODE_B98FF8
// stated at: $B9:8C40 block
// stated at: $B9:8C4D RTL
//
// precision: reconstructed
//
//   $B9:8C1D  A9 05 00     LDA #$0005
//   $B9:8C20  85 32        STA $32
//   $B9:8C22  A9 00 02     LDA #$0200
//   $B9:8C25  85 4A        STA $4A
//   $B9:8C27  A9 07 00     LDA #$0007
//   $B9:8C2A  20 DC A4     JSR $A4DC
//   $B9:8C2D  A9 09 00     LDA #$0009
//   $B9:8C30  22 66 8C 81  JSL $81:8C66
//   $B9:8C34  A9 0A 00     LDA #$000A
//   $B9:8C37  20 24 A9     JSR $A924
//   $B9:8C3A  20 6B 90     JSR $906B
//   $B9:8C3D  20 F8 8F     JSR $8FF8
//   $B9:8C40  A0 00 00     LDY #$0000
//   $B9:8C43  A2 20 00     LDX #$0020
//   $B9:8C46  A9 14 9A     LDA #$9A14
//   $B9:8C49  22 F1 99 B9  JSL $B9:99F1
//   $B9:8C4D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98C1D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98C1D_M0X0", 0xB98C1D);

    KIT_BLOCK(0xB98C1D, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0005);                     // $B9:8C1D  LDA #$0005
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98C1D, 0x32), cpu->a); // $B9:8C20  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8C22  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98C1D, 0x4A), cpu->a); // $B9:8C25  STA $4A
    kit_lda16(cpu, 0x0007);                               // $B9:8C27  LDA #$0007
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98C2A);                  // $B9:8C2A  JSR $A4DC

    KIT_BLOCK(0xB98C2D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0009);                               // $B9:8C2D  LDA #$0009
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98C30);     // $B9:8C30  JSL $81:8C66

    KIT_BLOCK(0xB98C34, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000A);                               // $B9:8C34  LDA #$000A
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98C37);        // $B9:8C37  JSR $A924

    KIT_BLOCK(0xB98C3A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98C3A);                  // $B9:8C3A  JSR $906B

    KIT_BLOCK(0xB98C3D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98C3D);                  // $B9:8C3D  JSR $8FF8

    KIT_BLOCK(0xB98C40, kit_cycles(kW16, kW16, {0xA0, 0xA2, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $B9:8C40  LDY #$0000
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8C43  LDX #$0020
    kit_lda16(cpu, 0x9A14);                               // $B9:8C46  LDA #$9A14
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98C49);  // $B9:8C49  JSL $B9:99F1

    KIT_BLOCK(0xB98C4D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98C4D);                                    // $B9:8C4D  RTL
}
