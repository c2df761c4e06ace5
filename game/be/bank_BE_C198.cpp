// A lone long return: a script's call step that changes nothing.
//
// Its one byte is the long return the routine's steps name.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:C198  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_C198_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_C198_M0X0", 0xBEC198);

    KIT_BLOCK(0xBEC198, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEC198); // $BE:C198  RTL
}
