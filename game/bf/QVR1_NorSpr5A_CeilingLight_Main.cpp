// Main routine of a sprite type whose body lies in bank $B6: the
// sprite-type table can only name bank $BF, so this entry is a long jump
// to CODE_B6BA36. It changes only the program bank; the body ends with
// RTL back to the sprite pass's JSL, whose return address stays on the
// stack.
//
// precision: instruction
//
//   $BF:83E3  5C 36 BA B6  JML $B6:BA36
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr5A_CeilingLight_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr5A_CeilingLight_Main_M0X0", 0xBF83E3);

    KIT_BLOCK(0xBF83E3, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B6BA36, 0xBF83E3); // $BF:83E3  JML $B6:BA36
}
