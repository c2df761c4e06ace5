// Main routine of sprite type $6A: the sprite-type table can only name bank
// $BF, so this entry is a long jump to the type's behaviour in bank $B6. It
// changes only the program bank and hands the sprite pass's long-call frame
// on; the behaviour returns by RTL straight to the pass, and its result
// comes back unchanged.
//
// stated at: $BF:8393 JML
//
// precision: instruction
//
//   $BF:8393  5C 25 C4 B6  JML $B6:C425  // cycles 4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr6A_ExitDoor_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr6A_ExitDoor_Main_M0X0", 0xBF8393);

    KIT_BLOCK(0xBF8393, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B6C425, 0xBF8393); // $BF:8393  JML $B6:C425
}
