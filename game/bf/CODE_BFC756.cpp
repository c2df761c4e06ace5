// Far entry of CODE_BFC745: calls it by JSR and returns by RTL; its results (carry,
// dp $88, HitboxScratch) pass through unchanged.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: none
// stated at: $BF:C756 block
// stated at: $BF:C756 JSR CODE_BFC745
// stated at: $BF:C759 block
// stated at: $BF:C759 RTL
//
// precision: reconstructed
//
//   $BF:C756  20 45 C7     JSR $C745
//   $BF:C759  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC756_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC756_M0X0", 0xBFC756);

    KIT_BLOCK(0xBFC756, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC745, 0xBFC756); // $BF:C756  JSR $C745

    KIT_BLOCK(0xBFC759, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC759);                   // $BF:C759  RTL
}
