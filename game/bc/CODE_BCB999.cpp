// Far entry of the completing-hero record CODE_BCB99D. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BC:B999 block
// stated at: $BC:B999 JSR CODE_BCB99D
// stated at: $BC:B99C RTL
//
// precision: reconstructed
//
//   $BC:B999  20 9D B9     JSR $B99D
//   $BC:B99C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB999_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB999_M0X0", 0xBCB999);

    KIT_BLOCK(0xBCB999, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB99D, 0xBCB999); // $BC:B999  JSR $B99D

    KIT_BLOCK(0xBCB99C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCB99C);                   // $BC:B99C  RTL
}
