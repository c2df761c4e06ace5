// Far entry of CODE_BFC6CD: calls it by JSR and returns by RTL; its results (carry,
// dp $88, HitboxScratch) pass through unchanged.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: none
// stated at: $BF:C6C9 block
// stated at: $BF:C6C9 JSR CODE_BFC6CD
// stated at: $BF:C6CC block
// stated at: $BF:C6CC RTL
//
// precision: reconstructed
//
//   $BF:C6C9  20 CD C6     JSR $C6CD
//   $BF:C6CC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC6C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC6C9_M0X0", 0xBFC6C9);

    KIT_BLOCK(0xBFC6C9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC6CD, 0xBFC6C9); // $BF:C6C9  JSR $C6CD

    KIT_BLOCK(0xBFC6CC, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC6CC);                   // $BF:C6CC  RTL
}
