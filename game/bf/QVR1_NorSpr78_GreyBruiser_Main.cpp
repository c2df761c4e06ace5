// Main routine of sprite type $78: the sprite-type table can only name bank
// $BF, so this entry is a long jump to the type's body in bank $B6. It
// changes only the program bank; the body ends with RTL back to the sprite
// pass's JSL, whose return address stays on the stack.
//
// precision: instruction
//
//   $BF:835B  5C C0 85 B6  JML $B6:85C0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr78_GreyBruiser_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr78_GreyBruiser_Main_M0X0", 0xBF835B);

    KIT_BLOCK(0xBF835B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B685C0, 0xBF835B); // $BF:835B  JML $B6:85C0
}
