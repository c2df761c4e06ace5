// Single timed bunch, first frame: the lifetime start, then the waiting
// frame of CODE_BFD801 (fall-through).
//
// free bytes: none
// stated at: $BF:D7FD block
// stated at: $BF:D7FD JSL CODE_BFD823
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the next label at $D801
// fixes the instruction length.
//
//   $BF:D7FD  22 23 D8 BF  JSL $BF:D823
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD7FD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD7FD_M0X0", 0xBFD7FD);

    KIT_BLOCK(0xBFD7FD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD823, 0xBFD7FD); // $BF:D7FD  JSL $BF:D823
    KIT_JMP(lbl::CODE_BFD801, 0xBFD7FD); // falls into $BF:D801
}
