// Placement event: the fade state word $1DF3 = 0, the whole word (A = 0).
// Reached only through a command-8 placement entry. The bytes are
// reconstructed from the routine's steps; its address range fixes their
// length, and operands stand in the order the steps give.
//
// extent: $BD:FD76-$FD7C, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FD76  A9 00 00     LDA #$0000
//   $BD:FD79  8D F3 1D     STA $1DF3
//   $BD:FD7C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD76_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD76_M0X0", 0xBDFD76);

    KIT_BLOCK(0xBDFD76, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0000);                      // $BD:FD76  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a); // $BD:FD79  STA $1DF3
    KIT_RTS(0xBDFD7C);                           // $BD:FD7C  RTS
}
