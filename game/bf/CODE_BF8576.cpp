// Hero motion step without terrain: the horizontal speed approaches its
// target, the collision flags are aged, then the x and y positions move by
// the speeds; RTL. Nothing stops the hero at the ground.
//
// free bytes: none
// stated at: $BF:8576 block
// stated at: $BF:8576 JSL CODE_BFB159
// stated at: $BF:857A block
// stated at: $BF:857A JSR Sprite_CycleCollisionFlags
// stated at: $BF:857D block
// stated at: $BF:857D JSR CODE_BFAF9B
// stated at: $BF:8580 block
// stated at: $BF:8580 JSR CODE_BFAFC9
// stated at: $BF:8583 block
// stated at: $BF:8583 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites and return
// ($8583) fix every instruction length.
//
//   $BF:8576  22 59 B1 BF  JSL $BF:B159
//   $BF:857A  20 9A A8     JSR $A89A
//   $BF:857D  20 9B AF     JSR $AF9B
//   $BF:8580  20 C9 AF     JSR $AFC9
//   $BF:8583  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8576_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8576_M0X0", 0xBF8576);

    KIT_BLOCK(0xBF8576, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB159, 0xBF8576);                // $BF:8576  JSL $BF:B159

    KIT_BLOCK(0xBF857A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBF857A); // $BF:857A  JSR $A89A

    KIT_BLOCK(0xBF857D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBF857D);                // $BF:857D  JSR $AF9B

    KIT_BLOCK(0xBF8580, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBF8580);                // $BF:8580  JSR $AFC9

    KIT_BLOCK(0xBF8583, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8583);                                  // $BF:8583  RTL
}
