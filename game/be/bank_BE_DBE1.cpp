// Script callback, launch a projectile: a long jump to CODE_B695CB, which
// spawns a sprite from $B5:8CED (CODE_B5804C) and gives it the X speed $0300
// toward the launcher's facing; its long return ends the callback.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:DBE1  5C CB 95 B6  JML $B6:95CB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_DBE1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_DBE1_M0X0", 0xBEDBE1);

    KIT_BLOCK(0xBEDBE1, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B695CB, 0xBEDBE1); // $BE:DBE1  JML $B6:95CB
}
