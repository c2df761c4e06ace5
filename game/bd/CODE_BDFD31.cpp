// Placement event: the fade step word $1DF5 = $001F (A = $001F). Reached only
// through a command-8 placement entry. The bytes are reconstructed from the
// routine's steps; its address range fixes their length, and operands stand in
// the order the steps give.
//
// extent: $BD:FD31-$FD37, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FD31  A9 1F 00     LDA #$001F
//   $BD:FD34  8D F5 1D     STA $1DF5
//   $BD:FD37  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD31_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD31_M0X0", 0xBDFD31);

    KIT_BLOCK(0xBDFD31, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x001F);                      // $BD:FD31  LDA #$001F
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a); // $BD:FD34  STA $1DF5
    KIT_RTS(0xBDFD37);                           // $BD:FD37  RTS
}
