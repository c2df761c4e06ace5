// Main routine of sprite type $44: the sprite-type table can only name bank
// $BF, so this entry is a long jump to the off-screen placement handling of
// bank $BD (CODE_BDF500, which loads X from dp $82). It changes only the
// program bank and hands the sprite pass's long-call frame on; the handling
// returns by RTL straight to the pass, and its result comes back unchanged.
//
// stated at: $BF:8456 block
//
// precision: instruction
//
//   $BF:8456  5C 00 F5 BD  JML $BD:F500
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr44_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr44_UnknownSprite_Main_M0X0", 0xBF8456);

    KIT_BLOCK(0xBF8456, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF500, 0xBF8456); // $BF:8456  JML $BD:F500
}
