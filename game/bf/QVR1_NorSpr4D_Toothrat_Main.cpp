// Main routine of a sprite type whose body lies in bank $B6: the
// sprite-type table can only name bank $BF, so this entry is a long jump
// to CODE_B68738. It changes only the program bank; the body ends with
// RTL back to the sprite pass's JSL, whose return address stays on the
// stack.
//
// stated at: $BF:8407 JML
//
// precision: instruction
//
//   $BF:8407  5C 38 87 B6  JML $B6:8738
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr4D_Toothrat_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr4D_Toothrat_Main_M0X0", 0xBF8407);

    KIT_BLOCK(0xBF8407, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B68738, 0xBF8407); // $BF:8407  JML $B6:8738
}
