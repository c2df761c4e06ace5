// Hero state $16: the animation tick alone; no hit-event check, no input, no
// movement.
// extent: $BF:916D-$9171, the routine's stated addresses
// stated at: $BF:916D JSL Anim_Advance
// stated at: $BF:9171 RTL
//
// precision: instruction
//
//   $BF:916D  22 E1 80 BE  JSL $BE:80E1
//   $BF:9171  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF916D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF916D_M0X0", 0xBF916D);

    KIT_BLOCK(0xBF916D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF916D); // $BF:916D  JSL $BE:80E1

    KIT_BLOCK(0xBF9171, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9171);                    // $BF:9171  RTL
}
