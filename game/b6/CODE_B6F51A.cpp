// Millstone Toothrat, animating: the animation advances, then the frame end with the plain window
// check CODE_B6F4B0.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F521) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F51A  22 E1 80 BE  JSL $BE:80E1
//   $B6:F51E  4C B0 F4     JMP $F4B0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F51A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F51A_M0X0", 0xB6F51A);

    KIT_BLOCK(0xB6F51A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6F51A); // $B6:F51A  JSL $BE:80E1

    KIT_BLOCK(0xB6F51E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6F4B0, 0xB6F51E);  // $B6:F51E  JMP $F4B0
}
