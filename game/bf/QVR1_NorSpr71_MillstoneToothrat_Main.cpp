// Main routine of sprite type $71: the sprite-type table can only name bank
// $BF, so this entry is a long jump to the type's behaviour in bank $B6. It
// changes only the program bank and hands the sprite pass's long-call frame
// on; the behaviour returns by RTL straight to the pass, and its result
// comes back unchanged.
//
// stated at: $BF:843F JML CODE_B6F489
//
// precision: instruction
//
//   $BF:843F  5C 89 F4 B6  JML $B6:F489
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr71_MillstoneToothrat_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr71_MillstoneToothrat_Main_M0X0", 0xBF843F);

    KIT_BLOCK(0xBF843F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B6F489, 0xBF843F); // $BF:843F  JML $B6:F489
}
