// Graphics set-up handler: the second shared sequence, the derived colour
// table CODE_81992F, then a tail jump to the palette upload of the 128 colours
// at $B9:AE65 into CGRAM colours 0-127; its RTL returns to the level load
// chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:87A3 block
// stated at: $B9:87A6 block
// stated at: $B9:87AA block
//
// precision: reconstructed
//
//   $B9:87A3  20 54 88     JSR $8854
//   $B9:87A6  22 2F 99 81  JSL $81:992F
//   $B9:87AA  A2 20 00     LDX #$0020
//   $B9:87AD  A0 00 00     LDY #$0000
//   $B9:87B0  A9 65 AE     LDA #$AE65
//   $B9:87B3  5C F1 99 B9  JML $B9:99F1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B987A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B987A3_M0X0", 0xB987A3);

    KIT_BLOCK(0xB987A3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98854, 0xB987A3);                 // $B9:87A3  JSR $8854

    KIT_BLOCK(0xB987A6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81992F, 0xB987A6);                 // $B9:87A6  JSL $81:992F

    KIT_BLOCK(0xB987AA, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                    // $B9:87AA  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                    // $B9:87AD  LDY #$0000
    kit_lda16(cpu, 0xAE65);                              // $B9:87B0  LDA #$AE65
    KIT_JML(lbl::Palette_DMAUploadFromBankB9, 0xB987B3); // $B9:87B3  JML $B9:99F1
}
