// Main routine of sprite type $59: the sprite-type table can only name bank
// $BF, so this entry is a long jump to the type's behaviour in bank $B6. It
// changes only the program bank and hands the sprite pass's long-call frame
// on; the behaviour returns by RTL straight to the pass, and its result
// comes back unchanged.
//
// stated at: $BF:843B JML CODE_B6B087
//
// precision: instruction
//
//   $BF:843B  5C 87 B0 B6  JML $B6:B087
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr59_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr59_UnknownSprite_Main_M0X0", 0xBF843B);

    KIT_BLOCK(0xBF843B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B6B087, 0xBF843B); // $BF:843B  JML $B6:B087
}
