// The nut's end after an event: Sprite_Despawn frees its slot, then RTL to
// the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:DA85-$DA89, up to the next label CODE_BFDA8A
// free bytes: none
//
// precision: reconstructed
//
//   $BF:DA85  22 76 F4 BD  JSL $BD:F476
//   $BF:DA89  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDA85_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDA85_M0X0", 0xBFDA85);

    KIT_BLOCK(0xBFDA85, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFDA85); // $BF:DA85  JSL $BD:F476

    KIT_BLOCK(0xBFDA89, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDA89);                      // $BF:DA89  RTL
}
