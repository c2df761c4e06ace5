// Main routine of sprite type $58: the sprite-type table can only name bank
// $BF, so this entry is a long jump to the type's behaviour in bank $B6. It
// changes only the program bank and hands the sprite pass's long-call frame
// on; the behaviour returns by RTL straight to the pass, and its result
// comes back unchanged.
//
// stated at: $BF:8437 JML CODE_B6AC0F
//
// precision: instruction
//
//   $BF:8437  5C 0F AC B6  JML $B6:AC0F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr58_LineGuidePlatform_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr58_LineGuidePlatform_Main_M0X0", 0xBF8437);

    KIT_BLOCK(0xBF8437, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B6AC0F, 0xBF8437); // $BF:8437  JML $B6:AC0F
}
