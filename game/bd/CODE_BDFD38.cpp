// Placement event: the fade step word $1DF5 = 0; A and its flags are kept.
// Reached only through a command-8 placement entry. The bytes are
// reconstructed from the routine's steps; its address range fixes their
// length, and operands stand in the order the steps give.
//
// extent: $BD:FD38-$FD3B, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FD38  9C F5 1D     STZ $1DF5
//   $BD:FD3B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD38_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD38_M0X0", 0xBDFD38);

    KIT_BLOCK(0xBDFD38, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0); // $BD:FD38  STZ $1DF5
    KIT_RTS(0xBDFD3B);                      // $BD:FD3B  RTS
}
