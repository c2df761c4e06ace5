// Guarded contact test on the box of the hitbox record whose index is in A:
// CODE_BBA4C8 builds the box, CODE_BFC713 tests it; returns by RTL with its
// results.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: none
// stated at: $BF:C707 block
// stated at: $BF:C707 JSL CODE_BBA4C8
// stated at: $BF:C70B block
// stated at: $BF:C70B JSR CODE_BFC713
// stated at: $BF:C70E block
// stated at: $BF:C70E RTL
//
// precision: reconstructed
//
//   $BF:C707  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:C70B  20 13 C7     JSR $C713
//   $BF:C70E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC707_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC707_M0X0", 0xBFC707);

    KIT_BLOCK(0xBFC707, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFC707); // $BF:C707  JSL $BB:A4C8

    KIT_BLOCK(0xBFC70B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC713, 0xBFC70B); // $BF:C70B  JSR $C713

    KIT_BLOCK(0xBFC70E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC70E);                   // $BF:C70E  RTL
}
