// Graphics set-up handler: the shared sequence CODE_B98DEC, then the 128
// colours at $B9:B2A3 into CGRAM colours 0-127; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:8DCA block
// stated at: $B9:8DCA JSR CODE_B98DEC
// stated at: $B9:8DCD block
// stated at: $B9:8DDA block
// stated at: $B9:8DDA RTL
//
// precision: reconstructed
//
//   $B9:8DCA  20 EC 8D     JSR $8DEC
//   $B9:8DCD  A2 20 00     LDX #$0020
//   $B9:8DD0  A0 00 00     LDY #$0000
//   $B9:8DD3  A9 A3 B2     LDA #$B2A3
//   $B9:8DD6  22 F1 99 B9  JSL $B9:99F1
//   $B9:8DDA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98DCA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98DCA_M0X0", 0xB98DCA);

    KIT_BLOCK(0xB98DCA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98DEC, 0xB98DCA);                 // $B9:8DCA  JSR $8DEC

    KIT_BLOCK(0xB98DCD, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0020);                    // $B9:8DCD  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                    // $B9:8DD0  LDY #$0000
    kit_lda16(cpu, 0xB2A3);                              // $B9:8DD3  LDA #$B2A3
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98DD6); // $B9:8DD6  JSL $B9:99F1

    KIT_BLOCK(0xB98DDA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98DDA);                                   // $B9:8DDA  RTL
}
