// One animation step of the buddy; falls into CODE_BFCB0B, whose RTL ends
// the sprite's frame.
//
// stated at: $BF:CB07 JSL Anim_Advance
//
// precision: instruction
//
//   $BF:CB07  22 E1 80 BE  JSL $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCB07_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCB07_M0X0", 0xBFCB07);

    KIT_BLOCK(0xBFCB07, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFCB07); // $BF:CB07  JSL $BE:80E1
    KIT_JMP(lbl::CODE_BFCB0B, 0xBFCB07);  // falls into $BF:CB0B
}
