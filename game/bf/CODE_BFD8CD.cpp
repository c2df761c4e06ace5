// Far ground step of the bank-$B6 sprites: gravity (CODE_BFB12B), the
// collision-flag ageing, terrain collision B, then the landing test
// (CODE_BFD357): carry set when ground contact began in this frame
// ($12A5 AND $0101 = 1). Leaves X = the slot.
//
// Bytes reconstructed from the routine's steps; the RTL at $BF:D8D9 fixes
// the length.
//
// free bytes: none
// stated at: $BF:D8D9 RTL
//
// precision: reconstructed
//
//   $BF:D8CD  20 2B B1     JSR $B12B
//   $BF:D8D0  20 9A A8     JSR $A89A
//   $BF:D8D3  20 7F FB     JSR $FB7F
//   $BF:D8D6  20 57 D3     JSR $D357
//   $BF:D8D9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD8CD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD8CD_M0X0", 0xBFD8CD);

    KIT_BLOCK(0xBFD8CD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFD8CD);                // $BF:D8CD  JSR $B12B

    KIT_BLOCK(0xBFD8D0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFD8D0); // $BF:D8D0  JSR $A89A

    KIT_BLOCK(0xBFD8D3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFD8D3);   // $BF:D8D3  JSR $FB7F

    KIT_BLOCK(0xBFD8D6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD357, 0xBFD8D6);                // $BF:D8D6  JSR $D357

    KIT_BLOCK(0xBFD8D9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD8D9);                                  // $BF:D8D9  RTL
}
