// Entrance-triggered hero launcher, launch and vanish: the active hero is launched from this
// object (CODE_B6F3F7), then a long tail jump to Sprite_Despawn frees the object's slot.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F38B) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F384  20 F7 F3     JSR $F3F7
//   $B6:F387  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F384_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F384_M0X0", 0xB6F384);

    KIT_BLOCK(0xB6F384, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F3F7, 0xB6F384);    // $B6:F384  JSR $F3F7

    KIT_BLOCK(0xB6F387, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xB6F387); // $B6:F387  JML $BD:F476
}
