// Placement event: clears bit 2 of the fade state word $1DF3 (A = the new
// word). Reached only through a command-8 placement entry. The bytes are
// reconstructed from the routine's steps; its address range fixes their
// length, and operands stand in the order the steps give.
//
// extent: $BD:FDB3-$FDBC, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FDB3  A9 FB FF     LDA #$FFFB
//   $BD:FDB6  2D F3 1D     AND $1DF3
//   $BD:FDB9  8D F3 1D     STA $1DF3
//   $BD:FDBC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFDB3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFDB3_M0X0", 0xBDFDB3);

    KIT_BLOCK(0xBDFDB3, kit_cycles(kW16, kW16, {0xA9, 0x2D, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0xFFFB);                    // $BD:FDB3  LDA #$FFFB
    kit_and16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3))); // $BD:FDB6  AND $1DF3
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a);         // $BD:FDB9  STA $1DF3
    KIT_RTS(0xBDFDBC);                                   // $BD:FDBC  RTS
}
