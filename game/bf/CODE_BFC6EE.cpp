// Far entry of CODE_BFC6F2: calls it by JSR and returns by RTL; its results (carry,
// dp $88, HitboxScratch) pass through unchanged.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: none
// stated at: $BF:C6EE block
// stated at: $BF:C6EE JSR CODE_BFC6F2
// stated at: $BF:C6F1 block
// stated at: $BF:C6F1 RTL
//
// precision: reconstructed
//
//   $BF:C6EE  20 F2 C6     JSR $C6F2
//   $BF:C6F1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC6EE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC6EE_M0X0", 0xBFC6EE);

    KIT_BLOCK(0xBFC6EE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC6F2, 0xBFC6EE); // $BF:C6EE  JSR $C6F2

    KIT_BLOCK(0xBFC6F1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC6F1);                   // $BF:C6F1  RTL
}
