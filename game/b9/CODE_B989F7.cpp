// Graphics set-up handler: the shared sequence CODE_B98A37, then a tail jump
// to the palette upload of the 512 bytes at $B9:9F1C into all 256 CGRAM
// colours; its RTL returns to the level load chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:89F7 block
// stated at: $B9:89F7 JSR CODE_B98A37
// stated at: $B9:89FA block
//
// precision: reconstructed
//
//   $B9:89F7  20 37 8A     JSR $8A37
//   $B9:89FA  A2 40 00     LDX #$0040
//   $B9:89FD  A0 00 00     LDY #$0000
//   $B9:8A00  A9 1C 9F     LDA #$9F1C
//   $B9:8A03  5C F1 99 B9  JML $B9:99F1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B989F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B989F7_M0X0", 0xB989F7);

    KIT_BLOCK(0xB989F7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98A37, 0xB989F7);                 // $B9:89F7  JSR $8A37

    KIT_BLOCK(0xB989FA, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, 0x0040);                    // $B9:89FA  LDX #$0040
    kit_ldy16<kNoFlags>(cpu, 0x0000);                    // $B9:89FD  LDY #$0000
    kit_lda16(cpu, 0x9F1C);                              // $B9:8A00  LDA #$9F1C
    KIT_JML(lbl::Palette_DMAUploadFromBankB9, 0xB98A03); // $B9:8A03  JML $B9:99F1
}
