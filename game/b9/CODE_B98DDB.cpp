// Graphics set-up handler: the shared sequence CODE_B98DEC, then the 128
// colours at $B9:B1A3 into CGRAM colours 0-127; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:8DDB block
// stated at: $B9:8DDE block
// stated at: $B9:8DEB block
//
// precision: reconstructed
//
//   $B9:8DDB  20 EC 8D     JSR $8DEC
//   $B9:8DDE  A2 20 00     LDX #$0020
//   $B9:8DE1  A0 00 00     LDY #$0000
//   $B9:8DE4  A9 A3 B1     LDA #$B1A3
//   $B9:8DE7  22 F1 99 B9  JSL $B9:99F1
//   $B9:8DEB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98DDB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98DDB_M0X0", 0xB98DDB);

    KIT_BLOCK(0xB98DDB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98DEC, 0xB98DDB);                 // $B9:8DDB  JSR $8DEC

    KIT_BLOCK(0xB98DDE, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                    // $B9:8DDE  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                    // $B9:8DE1  LDY #$0000
    kit_lda16(cpu, 0xB1A3);                              // $B9:8DE4  LDA #$B1A3
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98DE7); // $B9:8DE7  JSL $B9:99F1

    KIT_BLOCK(0xB98DEB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98DEB);                                   // $B9:8DEB  RTL
}
