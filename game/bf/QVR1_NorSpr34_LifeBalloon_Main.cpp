// Main routine of a sprite type whose body lies in bank $B6: the
// sprite-type table can only name bank $BF, so this entry is a long jump
// to CODE_B6A6F0. It changes only the program bank; the body ends with
// RTL back to the sprite pass's JSL, whose return address stays on the
// stack.
//
// precision: instruction
//
//   $BF:83EB  5C F0 A6 B6  JML $B6:A6F0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr34_LifeBalloon_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr34_LifeBalloon_Main_M0X0", 0xBF83EB);

    KIT_BLOCK(0xBF83EB, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B6A6F0, 0xBF83EB); // $BF:83EB  JML $B6:A6F0
}
