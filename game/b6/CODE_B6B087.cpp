// Body of types $59 and $62 (the clam's pearl): the contact test with the active hero
// (CODE_BFC6EE, JSL from $B6:B087; its carry is not used), the move by its speeds
// (Sprite_ApplyVelocity_Map, JSR from $B6:B08B) and the off-screen check with the screen window
// (JML CODE_BDF421 at $B6:B08E), which returns to the sprite pass.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:B092) fixes their length.
// free bytes: none
// extent: $B6:B087-$B091, the routine's stated addresses, up to the next label CODE_B6B092
// stated at: $B6:B087 JSL CODE_BFC6EE
// stated at: $B6:B08B JSR Sprite_ApplyVelocity_Map
// stated at: $B6:B08E JML CODE_BDF421
//
// precision: reconstructed
//
//   $B6:B087  22 EE C6 BF  JSL $BF:C6EE
//   $B6:B08B  20 90 93     JSR $9390
//   $B6:B08E  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6B087_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6B087_M0X0", 0xB6B087);

    KIT_BLOCK(0xB6B087, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6B087);              // $B6:B087  JSL $BF:C6EE

    KIT_BLOCK(0xB6B08B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6B08B); // $B6:B08B  JSR $9390

    KIT_BLOCK(0xB6B08E, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6B08E);              // $B6:B08E  JML $BD:F421
}
