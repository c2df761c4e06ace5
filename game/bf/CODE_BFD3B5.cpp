// Animating state of the box that also removes it once it leaves the
// narrow window (its placement entry marked used); RTL.
//
// free bytes: none
// stated at: $BF:D3B5 JSL Anim_Advance
// stated at: $BF:D3B9 block
// stated at: $BF:D3B9 JSL CODE_BDF427
// stated at: $BF:D3BD block
// stated at: $BF:D3BD RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps.
//
//   $BF:D3B5  22 E1 80 BE  JSL $BE:80E1
//   $BF:D3B9  22 27 F4 BD  JSL $BD:F427
//   $BF:D3BD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD3B5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD3B5_M0X0", 0xBFD3B5);

    KIT_BLOCK(0xBFD3B5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFD3B5); // $BF:D3B5  JSL $BE:80E1

    KIT_BLOCK(0xBFD3B9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF427, 0xBFD3B9);  // $BF:D3B9  JSL $BD:F427

    KIT_BLOCK(0xBFD3BD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD3BD);                    // $BF:D3BD  RTL
}
