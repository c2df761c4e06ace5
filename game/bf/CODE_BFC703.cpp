// Far entry of CODE_BFC70F: calls it by JSR and returns by RTL; its results (carry,
// dp $88, HitboxScratch) pass through unchanged.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: none
// stated at: $BF:C703 block
// stated at: $BF:C703 JSR CODE_BFC70F
// stated at: $BF:C706 block
// stated at: $BF:C706 RTL
//
// precision: reconstructed
//
//   $BF:C703  20 0F C7     JSR $C70F
//   $BF:C706  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC703_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC703_M0X0", 0xBFC703);

    KIT_BLOCK(0xBFC703, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC70F, 0xBFC703); // $BF:C703  JSR $C70F

    KIT_BLOCK(0xBFC706, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC706);                   // $BF:C706  RTL
}
