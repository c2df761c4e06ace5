// Animating state of the box: one frame of its animation; RTL.
//
// free bytes: none
// stated at: $BF:D3B0 JSL Anim_Advance
// stated at: $BF:D3B4 block
// stated at: $BF:D3B4 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps.
//
//   $BF:D3B0  22 E1 80 BE  JSL $BE:80E1
//   $BF:D3B4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD3B0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD3B0_M0X0", 0xBFD3B0);

    KIT_BLOCK(0xBFD3B0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFD3B0); // $BF:D3B0  JSL $BE:80E1

    KIT_BLOCK(0xBFD3B4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD3B4);                    // $BF:D3B4  RTL
}
