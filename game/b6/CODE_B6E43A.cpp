// Placement boss, sub-state 7 (after a damaging hit): the movement step
// CODE_B6E592, then the long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:E43A JSR CODE_B6E592
// stated at: $B6:E43D JML Anim_Advance
//
// precision: reconstructed
//
//   $B6:E43A  20 92 E5     JSR $E592
//   $B6:E43D  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E43A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E43A_M0X0", 0xB6E43A);

    KIT_BLOCK(0xB6E43A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E592, 0xB6E43A);  // $B6:E43A  JSR $E592

    KIT_BLOCK(0xB6E43D, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E43D); // $B6:E43D  JML $BE:80E1
}
