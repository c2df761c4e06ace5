// Barrel-throwing ape, animation and contact step: one animation tick (its script may run the
// ape's throw callbacks), then the contact test against the active hero, whose carry is not read;
// long return to the sprite pass.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9B65) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:9B5C  22 E1 80 BE  JSL $BE:80E1
//   $B6:9B60  22 03 C7 BF  JSL $BF:C703
//   $B6:9B64  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69B5C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69B5C_M0X0", 0xB69B5C);

    KIT_BLOCK(0xB69B5C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB69B5C); // $B6:9B5C  JSL $BE:80E1

    KIT_BLOCK(0xB69B60, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC703, 0xB69B60);  // $B6:9B60  JSL $BF:C703

    KIT_BLOCK(0xB69B64, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69B64);                    // $B6:9B64  RTL
}
