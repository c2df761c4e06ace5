// Far entry of the sprite state-routine dispatcher, for the enemy and object
// routines of banks $81 and $B6: a near call of Player_CallStateRoutine
// (return address $BF:F177), whose state routine's RTS lands on the RTL
// here, which returns to the long caller with the registers the state
// routine left. Some callers reach it by a JML as their own last step, so
// that this RTL returns to their caller.
//
// stated at: $BF:F175 JSR Player_CallStateRoutine
// stated at: $BF:F178 RTL
//
// precision: instruction
//
//   $BF:F175  20 79 F1     JSR $F179
//   $BF:F178  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Player_CallStateRoutine_Far_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Player_CallStateRoutine_Far_M0X0", 0xBFF175);

    KIT_BLOCK(0xBFF175, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFF175); // $BF:F175  JSR $F179

    KIT_BLOCK(0xBFF178, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFF178);                               // $BF:F178  RTL
}
