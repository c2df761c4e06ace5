// Graphics set-up handler: the second shared sequence, the derived colour
// table CODE_81992F, then a tail jump to the palette upload of the 128 colours
// at $B9:AF65 into CGRAM colours 0-127; its RTL returns to the level load
// chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:877B block
// stated at: $B9:877E block
// stated at: $B9:8782 block
//
// precision: reconstructed
//
//   $B9:877B  20 54 88     JSR $8854
//   $B9:877E  22 2F 99 81  JSL $81:992F
//   $B9:8782  A2 20 00     LDX #$0020
//   $B9:8785  A0 00 00     LDY #$0000
//   $B9:8788  A9 65 AF     LDA #$AF65
//   $B9:878B  5C F1 99 B9  JML $B9:99F1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9877B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9877B_M0X0", 0xB9877B);

    KIT_BLOCK(0xB9877B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98854, 0xB9877B);                 // $B9:877B  JSR $8854

    KIT_BLOCK(0xB9877E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81992F, 0xB9877E);                 // $B9:877E  JSL $81:992F

    KIT_BLOCK(0xB98782, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                    // $B9:8782  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                    // $B9:8785  LDY #$0000
    kit_lda16(cpu, 0xAF65);                              // $B9:8788  LDA #$AF65
    KIT_JML(lbl::Palette_DMAUploadFromBankB9, 0xB9878B); // $B9:878B  JML $B9:99F1
}
