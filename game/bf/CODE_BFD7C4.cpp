// Removal of a banana bunch: long jump to Sprite_Despawn, whose RTL ends
// the sprite pass's long call.
//
// free bytes: none
// stated at: $BF:D7C4 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's one step (a 4-byte JML).
//
//   $BF:D7C4  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD7C4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD7C4_M0X0", 0xBFD7C4);

    KIT_BLOCK(0xBFD7C4, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xBFD7C4); // $BF:D7C4  JML $BD:F476
}
