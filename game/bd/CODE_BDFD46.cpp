// Placement event: clears bit 0 of the fade state word $1DF3 (A = the new
// word). Reached only through a command-8 placement entry. The bytes are
// reconstructed from the routine's steps; its address range fixes their
// length, and operands stand in the order the steps give.
//
// extent: $BD:FD46-$FD4F, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FD46  A9 FE FF     LDA #$FFFE
//   $BD:FD49  2D F3 1D     AND $1DF3
//   $BD:FD4C  8D F3 1D     STA $1DF3
//   $BD:FD4F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD46_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD46_M0X0", 0xBDFD46);

    KIT_BLOCK(0xBDFD46, kit_cycles(kW16, kW16, {0xA9, 0x2D, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0xFFFE);                    // $BD:FD46  LDA #$FFFE
    kit_and16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3))); // $BD:FD49  AND $1DF3
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a);         // $BD:FD4C  STA $1DF3
    KIT_RTS(0xBDFD4F);                                   // $BD:FD4F  RTS
}
