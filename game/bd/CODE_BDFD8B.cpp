// Placement event: the fade state word $1DF3 = 3, the whole word (A = 3).
// Reached only through a command-8 placement entry. The bytes are
// reconstructed from the routine's steps; its address range fixes their
// length, and operands stand in the order the steps give.
//
// extent: $BD:FD8B-$FD91, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FD8B  A9 03 00     LDA #$0003
//   $BD:FD8E  8D F3 1D     STA $1DF3
//   $BD:FD91  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD8B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD8B_M0X0", 0xBDFD8B);

    KIT_BLOCK(0xBDFD8B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0003);                      // $BD:FD8B  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a); // $BD:FD8E  STA $1DF3
    KIT_RTS(0xBDFD91);                           // $BD:FD91  RTS
}
