// A lone long return: a script's call step that changes nothing.
//
// Its one byte is the long return the routine's steps name.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BEF8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_BEF8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_BEF8_M0X0", 0xBEBEF8);

    KIT_BLOCK(0xBEBEF8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEBEF8); // $BE:BEF8  RTL
}
