// Placement event: the fade state word $1DF3 = 2, the whole word (A = 2).
// Reached only through a command-8 placement entry. The bytes are
// reconstructed from the routine's steps; its address range fixes their
// length, and operands stand in the order the steps give.
//
// extent: $BD:FD84-$FD8A, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FD84  A9 02 00     LDA #$0002
//   $BD:FD87  8D F3 1D     STA $1DF3
//   $BD:FD8A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD84_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD84_M0X0", 0xBDFD84);

    KIT_BLOCK(0xBDFD84, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0002);                      // $BD:FD84  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a); // $BD:FD87  STA $1DF3
    KIT_RTS(0xBDFD8A);                           // $BD:FD8A  RTS
}
