// Step-script boss, hold with contact: the contact test CODE_BFC6EE (carry not used) and the long
// jump to Anim_Advance; the sub-state does not change here.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E932 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:E92A  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E92E  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E92A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E92A_M0X0", 0xB6E92A);

    KIT_BLOCK(0xB6E92A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6E92A);  // $B6:E92A  JSL $BF:C6EE

    KIT_BLOCK(0xB6E92E, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E92E); // $B6:E92E  JML $BE:80E1
}
