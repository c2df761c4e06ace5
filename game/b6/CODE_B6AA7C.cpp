// Octopus, state 2 (path finished): one animation tick and the wide off-screen check.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AA85) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:AA7C  22 E1 80 BE  JSL $BE:80E1
//   $B6:AA80  22 EE F4 BD  JSL $BD:F4EE
//   $B6:AA84  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AA7C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AA7C_M0X0", 0xB6AA7C);

    KIT_BLOCK(0xB6AA7C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6AA7C); // $B6:AA7C  JSL $BE:80E1

    KIT_BLOCK(0xB6AA80, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6AA80);  // $B6:AA80  JSL $BD:F4EE

    KIT_BLOCK(0xB6AA84, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AA84);                    // $B6:AA84  RTL
}
