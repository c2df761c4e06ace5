// Placement event: clears bit 1 of the fade state word $1DF3 and bit 4 of the
// level flags $1E15 together (A = the new flags). Reached only through a
// command-8 placement entry. The bytes are reconstructed from the routine's
// steps; its address range fixes their length, and operands stand in the order
// the steps give.
//
// extent: $BD:FD63-$FD75, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FD63  A9 FD FF     LDA #$FFFD
//   $BD:FD66  2D F3 1D     AND $1DF3
//   $BD:FD69  8D F3 1D     STA $1DF3
//   $BD:FD6C  AD 15 1E     LDA $1E15
//   $BD:FD6F  29 EF FF     AND #$FFEF
//   $BD:FD72  8D 15 1E     STA $1E15
//   $BD:FD75  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD63_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD63_M0X0", 0xBDFD63);

    KIT_BLOCK(0xBDFD63, kit_cycles(kW16, kW16, {0xA9, 0x2D, 0x8D, 0xAD, 0x29, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0xFFFD);                              // $BD:FD63  LDA #$FFFD
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3))); // $BD:FD66  AND $1DF3
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a);                   // $BD:FD69  STA $1DF3
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15))); // $BD:FD6C  LDA $1E15
    kit_and16(cpu, 0xFFEF);                                        // $BD:FD6F  AND #$FFEF
    kit_wr16(cpu, kit_abs(cpu, 0x1E15), cpu->a);                   // $BD:FD72  STA $1E15
    KIT_RTS(0xBDFD75);                                             // $BD:FD75  RTS
}
