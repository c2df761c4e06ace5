// Placement event: sets bit 1 of the fade state word $1DF3 and bit 4 of the
// level flags $1E15 together (A = the new flags; the sprite palette loader
// then takes the alternate palettes). Reached only through a command-8
// placement entry. The bytes are reconstructed from the routine's steps; its
// address range fixes their length, and operands stand in the order the steps
// give.
//
// extent: $BD:FD50-$FD62, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FD50  A9 02 00     LDA #$0002
//   $BD:FD53  0D F3 1D     ORA $1DF3
//   $BD:FD56  8D F3 1D     STA $1DF3
//   $BD:FD59  AD 15 1E     LDA $1E15
//   $BD:FD5C  09 10 00     ORA #$0010
//   $BD:FD5F  8D 15 1E     STA $1E15
//   $BD:FD62  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD50_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD50_M0X0", 0xBDFD50);

    KIT_BLOCK(0xBDFD50, kit_cycles(kW16, kW16, {0xA9, 0x0D, 0x8D, 0xAD, 0x09, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                              // $BD:FD50  LDA #$0002
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3))); // $BD:FD53  ORA $1DF3
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a);                   // $BD:FD56  STA $1DF3
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15))); // $BD:FD59  LDA $1E15
    kit_ora16(cpu, 0x0010);                                        // $BD:FD5C  ORA #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x1E15), cpu->a);                   // $BD:FD5F  STA $1E15
    KIT_RTS(0xBDFD62);                                             // $BD:FD62  RTS
}
