// Far entry of CODE_BFC76A: calls it by JSR and returns by RTL; its results (carry,
// dp $88, HitboxScratch) pass through unchanged.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: none
// stated at: $BF:C766 block
// stated at: $BF:C766 JSR CODE_BFC76A
// stated at: $BF:C769 block
// stated at: $BF:C769 RTL
//
// precision: reconstructed
//
//   $BF:C766  20 6A C7     JSR $C76A
//   $BF:C769  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC766_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC766_M0X0", 0xBFC766);

    KIT_BLOCK(0xBFC766, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC76A, 0xBFC766); // $BF:C766  JSR $C76A

    KIT_BLOCK(0xBFC769, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC769);                   // $BF:C769  RTL
}
