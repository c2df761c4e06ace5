// Y-action sub-state entry that goes straight on in CODE_BFBD3A.
//
// stated at: $BF:BC97 block
//
// precision: instruction
//
//   $BF:BC97  4C 3A BD     JMP $BD3A  // cycles 3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBC97_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBC97_M0X0", 0xBFBC97);

    KIT_BLOCK(0xBFBC97, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFBD3A, 0xBFBC97); // $BF:BC97  JMP $BD3A
}
