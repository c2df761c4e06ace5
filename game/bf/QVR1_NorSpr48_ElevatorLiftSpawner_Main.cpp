// Main routine of a sprite type whose body lies in bank $B6: the
// sprite-type table can only name bank $BF, so this entry is a long jump
// to CODE_B6879F. It changes only the program bank; the body ends with
// RTL back to the sprite pass's JSL, whose return address stays on the
// stack.
//
// precision: instruction
//
//   $BF:83F7  5C 9F 87 B6  JML $B6:879F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr48_ElevatorLiftSpawner_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr48_ElevatorLiftSpawner_Main_M0X0", 0xBF83F7);

    KIT_BLOCK(0xBF83F7, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B6879F, 0xBF83F7); // $BF:83F7  JML $B6:879F
}
