// Main routine of sprite type $73, a sign: advances its animation and
// continues in the off-screen check of bank $BD (a long jump handing the
// sprite pass's frame on; the check's RTL returns to the pass and may free
// the sprite).
//
// stated at: $BF:844E JSL $BE:80E1
// stated at: $BF:8452 JML $BD:F4EE
// stated at: $BF:8452 block
//
// precision: instruction
//
//   $BF:844E  22 E1 80 BE  JSL $BE:80E1
//   $BF:8452  5C EE F4 BD  JML $BD:F4EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr73_Sign_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr73_Sign_Main_M0X0", 0xBF844E);

    KIT_BLOCK(0xBF844E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF844E); // $BF:844E  JSL $BE:80E1

    KIT_BLOCK(0xBF8452, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xBF8452);  // $BF:8452  JML $BD:F4EE
}
