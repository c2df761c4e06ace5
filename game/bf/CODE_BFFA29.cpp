// Far entry of the byte random step (CODE_BFFA2D): returns the new byte in
// the low byte of A.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FA29  20 2D FA     JSR $FA2D
//   $BF:FA2C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFA29_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFA29_M0X0", 0xBFFA29);

    KIT_BLOCK(0xBFFA29, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFA2D, 0xBFFA29); // $BF:FA29  JSR $FA2D

    KIT_BLOCK(0xBFFA2C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFA2C);                   // $BF:FA2C  RTL
}
