// Far entry of the camera activation-window test CODE_BDF78C. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BD:F7D0 block
// stated at: $BD:F7D0 JSR CODE_BDF78C
// stated at: $BD:F7D3 block
// stated at: $BD:F7D3 RTL
//
// precision: reconstructed
//
//   $BD:F7D0  20 8C F7     JSR $F78C
//   $BD:F7D3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF7D0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF7D0_M0X0", 0xBDF7D0);

    KIT_BLOCK(0xBDF7D0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF78C, 0xBDF7D0); // $BD:F7D0  JSR $F78C

    KIT_BLOCK(0xBDF7D3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF7D3);                   // $BD:F7D3  RTL
}
