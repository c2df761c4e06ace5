// Far entry of the horizontal fixed-margin window test CODE_BDF81C. The bytes
// are reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BD:F845 block
// stated at: $BD:F845 JSR CODE_BDF81C
// stated at: $BD:F848 block
// stated at: $BD:F848 RTL
//
// precision: reconstructed
//
//   $BD:F845  20 1C F8     JSR $F81C
//   $BD:F848  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF845_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF845_M0X0", 0xBDF845);

    KIT_BLOCK(0xBDF845, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF81C, 0xBDF845); // $BD:F845  JSR $F81C

    KIT_BLOCK(0xBDF848, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF848);                   // $BD:F848  RTL
}
