// Main routine of a sprite type whose body lies in bank $B6: the
// sprite-type table can only name bank $BF, so this entry is a long jump
// to CODE_B685C0. It changes only the program bank; the body ends with
// RTL back to the sprite pass's JSL, whose return address stays on the
// stack.
//
// precision: instruction
//
//   $BF:83F3  5C C0 85 B6  JML $B6:85C0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr46_BlueBruiser_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr46_BlueBruiser_Main_M0X0", 0xBF83F3);

    KIT_BLOCK(0xBF83F3, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B685C0, 0xBF83F3); // $BF:83F3  JML $B6:85C0
}
