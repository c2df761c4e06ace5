// Millstone Toothrat, frame end without a window check (the path state): contact and position
// (CODE_B6F4BF), RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F4B0) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F4AC  20 BF F4     JSR $F4BF
//   $B6:F4AF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F4AC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F4AC_M0X0", 0xB6F4AC);

    KIT_BLOCK(0xB6F4AC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F4BF, 0xB6F4AC); // $B6:F4AC  JSR $F4BF

    KIT_BLOCK(0xB6F4AF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F4AF);                   // $B6:F4AF  RTL
}
