// Animation-only hero state: advances the hero's animation (Anim_Advance
// takes the slot from CurrentSpriteSlot) and nothing else. Entered by the
// hero state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9CA2-$9CA6, up to the next label CODE_BF9CA7
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9CA2  22 E1 80 BE  JSL $BE:80E1
//   $BF:9CA6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9CA2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9CA2_M0X0", 0xBF9CA2);

    KIT_BLOCK(0xBF9CA2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9CA2); // $BF:9CA2  JSL $BE:80E1

    KIT_BLOCK(0xBF9CA6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9CA6);                    // $BF:9CA6  RTL
}
