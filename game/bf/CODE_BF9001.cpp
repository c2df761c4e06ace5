// Hero state $11: only the hero's animation runs (one Anim_Advance tick); no
// hit-event check, no input, no movement, so pending events stay pending.
// Entered by the hero state dispatcher's tail jump; its RTL returns to the
// sprite pass.
//
// stated at: $BF:9001 JSL Anim_Advance
// stated at: $BF:9005 RTL
//
// precision: instruction
//
//   $BF:9001  22 E1 80 BE  JSL $BE:80E1
//   $BF:9005  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9001_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9001_M0X0", 0xBF9001);

    KIT_BLOCK(0xBF9001, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9001); // $BF:9001  JSL $BE:80E1

    KIT_BLOCK(0xBF9005, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9005);                    // $BF:9005  RTL
}
