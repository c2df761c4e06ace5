// The RTL that ends Sprite_Despawn and CODE_BDF488.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: none
// stated at: $BD:F490 RTL
//
// precision: reconstructed
//
//   $BD:F490  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF490_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF490_M0X0", 0xBDF490);

    KIT_BLOCK(0xBDF490, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF490); // $BD:F490  RTL
}
