// Shellspit, state 3 (animate): contact test, one animation tick, narrow
// off-screen check.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:BD60 block
// stated at: $B6:BD64 block
// stated at: $B6:BD68 block
//
// precision: reconstructed
//
//   $B6:BD60  22 EE C6 BF  JSL $BF:C6EE
//   $B6:BD64  22 E1 80 BE  JSL $BE:80E1
//   $B6:BD68  5C DF F4 BD  JML $BD:F4DF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD60_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD60_M0X0", 0xB6BD60);

    KIT_BLOCK(0xB6BD60, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6BD60);  // $B6:BD60  JSL $BF:C6EE

    KIT_BLOCK(0xB6BD64, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6BD64); // $B6:BD64  JSL $BE:80E1

    KIT_BLOCK(0xB6BD68, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4DF, 0xB6BD68);  // $B6:BD68  JML $BD:F4DF
}
