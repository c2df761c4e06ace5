// Graphics set-up handler: the second shared sequence, the derived colour
// table CODE_81992F, then a tail jump to the palette upload of the 128 colours
// at $B9:A01C into CGRAM colours 0-127; its RTL returns to the level load
// chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:8711 block
// stated at: $B9:8711 JSR CODE_B98854
// stated at: $B9:8714 block
// stated at: $B9:8714 JSL CODE_81992F
// stated at: $B9:8718 block
//
// precision: reconstructed
//
//   $B9:8711  20 54 88     JSR $8854
//   $B9:8714  22 2F 99 81  JSL $81:992F
//   $B9:8718  A2 20 00     LDX #$0020
//   $B9:871B  A0 00 00     LDY #$0000
//   $B9:871E  A9 1C A0     LDA #$A01C
//   $B9:8721  5C F1 99 B9  JML $B9:99F1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98711_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98711_M0X0", 0xB98711);

    KIT_BLOCK(0xB98711, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98854, 0xB98711);                 // $B9:8711  JSR $8854

    KIT_BLOCK(0xB98714, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81992F, 0xB98714);                 // $B9:8714  JSL $81:992F

    KIT_BLOCK(0xB98718, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                    // $B9:8718  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                    // $B9:871B  LDY #$0000
    kit_lda16(cpu, 0xA01C);                              // $B9:871E  LDA #$A01C
    KIT_JML(lbl::Palette_DMAUploadFromBankB9, 0xB98721); // $B9:8721  JML $B9:99F1
}
