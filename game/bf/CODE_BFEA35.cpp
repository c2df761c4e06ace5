// Sprite platform, state 0 (inert): only the off-screen check with the
// narrow window, a tail jump that returns to the sprite pass.
//
// stated at: $BF:EA35 block
//
// precision: instruction
//
//   $BF:EA35  5C DF F4 BD  JML $BD:F4DF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEA35_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEA35_M0X0", 0xBFEA35);

    KIT_BLOCK(0xBFEA35, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4DF, 0xBFEA35); // $BF:EA35  JML $BD:F4DF
}
