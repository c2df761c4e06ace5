// Carry-clear exit of the keg's motion steps: CLC, RTS. The steps branch
// here (a tail jump), so the RTS returns to their caller. A, X and Y are
// left alone.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D210-$D211, up to the next label CODE_BFD212
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D210  18           CLC
//   $BF:D211  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD210_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD210_M0X0", 0xBFD210);

    KIT_BLOCK(0xBFD210, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);      // $BF:D210  CLC
    KIT_RTS(0xBFD211); // $BF:D211  RTS
}
