// Sprite state routine: the ordinary gravity step, the ageing of the
// collision flags, then terrain collision B, which returns for this routine.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FA20  20 2B B1     JSR $B12B
//   $BF:FA23  20 9A A8     JSR $A89A
//   $BF:FA26  4C 7F FB     JMP $FB7F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFA20_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFA20_M0X0", 0xBFFA20);

    KIT_BLOCK(0xBFFA20, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFFA20);                // $BF:FA20  JSR $B12B

    KIT_BLOCK(0xBFFA23, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFFA23); // $BF:FA23  JSR $A89A

    KIT_BLOCK(0xBFFA26, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::Sprite_TerrainCollisionB, 0xBFFA26);   // $BF:FA26  JMP $FB7F
}
