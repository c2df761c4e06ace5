// Far entry of the word random step (CODE_BFFA51): returns the new word in A.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FA4D  20 51 FA     JSR $FA51
//   $BF:FA50  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFA4D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFA4D_M0X0", 0xBFFA4D);

    KIT_BLOCK(0xBFFA4D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFA51, 0xBFFA4D); // $BF:FA4D  JSR $FA51

    KIT_BLOCK(0xBFFA50, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFA50);                   // $BF:FA50  RTL
}
