// State routine of the standing box: the opening test, then (also in the
// frame in which the box opens) the flag ageing, the ground collision, the
// carrying of the active hero and the off-screen check; RTL to the sprite
// pass. No carry is tested.
//
// free bytes: none
// stated at: $BF:D39F JSR CODE_BFD37B
// stated at: $BF:D3A2 block
// stated at: $BF:D3A2 JSR Sprite_CycleCollisionFlags
// stated at: $BF:D3A5 block
// stated at: $BF:D3A5 JSR Sprite_TerrainCollisionB
// stated at: $BF:D3A8 block
// stated at: $BF:D3A8 JSR CODE_BFD3F3
// stated at: $BF:D3AB block
// stated at: $BF:D3AB JSL CODE_BDF4DF
// stated at: $BF:D3AF block
// stated at: $BF:D3AF RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites fix every
// instruction length.
//
//   $BF:D39F  20 7B D3     JSR $D37B
//   $BF:D3A2  20 9A A8     JSR $A89A
//   $BF:D3A5  20 7F FB     JSR $FB7F
//   $BF:D3A8  20 F3 D3     JSR $D3F3
//   $BF:D3AB  22 DF F4 BD  JSL $BD:F4DF
//   $BF:D3AF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD39F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD39F_M0X0", 0xBFD39F);

    KIT_BLOCK(0xBFD39F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD37B, 0xBFD39F);                // $BF:D39F  JSR $D37B

    KIT_BLOCK(0xBFD3A2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFD3A2); // $BF:D3A2  JSR $A89A

    KIT_BLOCK(0xBFD3A5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFD3A5);   // $BF:D3A5  JSR $FB7F

    KIT_BLOCK(0xBFD3A8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD3F3, 0xBFD3A8);                // $BF:D3A8  JSR $D3F3

    KIT_BLOCK(0xBFD3AB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xBFD3AB);                // $BF:D3AB  JSL $BD:F4DF

    KIT_BLOCK(0xBFD3AF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD3AF);                                  // $BF:D3AF  RTL
}
