// Main routine of sprite type $3A: one animation tick, then back to the
// sprite pass. The sprite does not move.
//
// stated at: $BF:EA04 block
// stated at: $BF:EA04 JSL Anim_Advance
// stated at: $BF:EA08 block
// stated at: $BF:EA08 RTL
//
// precision: instruction
//
//   $BF:EA04  22 E1 80 BE  JSL $BE:80E1
//   $BF:EA08  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr3A_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr3A_UnknownSprite_Main_M0X0", 0xBFEA04);

    KIT_BLOCK(0xBFEA04, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFEA04); // $BF:EA04  JSL $BE:80E1

    KIT_BLOCK(0xBFEA08, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFEA08);                    // $BF:EA08  RTL
}
