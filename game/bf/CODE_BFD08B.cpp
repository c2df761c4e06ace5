// Removal jump: JML to the camera-window removal test CODE_BDF415, which
// returns to the sprite pass through the state routine's frame.
// extent: $BF:D08B-$D08E, the routine's stated addresses
//
// precision: instruction
//
//   $BF:D08B  5C 15 F4 BD  JML $BD:F415
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD08B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD08B_M0X0", 0xBFD08B);

    KIT_BLOCK(0xBFD08B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF415, 0xBFD08B); // $BF:D08B  JML $BD:F415
}
