// Minecart: the collision test (CODE_B6A695) and the off-screen check with grace only. Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9D72) fixes their length.
// free bytes: none
// stated at: $B6:9D6A JSR CODE_B6A695
// stated at: $B6:9D6D JSL CODE_BDF4BA
// stated at: $B6:9D71 RTL
//
// precision: reconstructed
//
//   $B6:9D6A  20 95 A6     JSR $A695
//   $B6:9D6D  22 BA F4 BD  JSL $BD:F4BA
//   $B6:9D71  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69D6A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69D6A_M0X0", 0xB69D6A);

    KIT_BLOCK(0xB69D6A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A695, 0xB69D6A); // $B6:9D6A  JSR $A695

    KIT_BLOCK(0xB69D6D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69D6D); // $B6:9D6D  JSL $BD:F4BA

    KIT_BLOCK(0xB69D71, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69D71);                   // $B6:9D71  RTL
}
