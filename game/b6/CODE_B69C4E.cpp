// Minecart without riders on the ground, watching for the active hero: the ground step, track
// step, frame step and the off-screen check with grace, then the boarding test (CODE_B6A1AD);
// carry set branches into the boarding CODE_B69C7B (BCS at $B6:9C5F), whose far return ends the
// frame.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9C62) fixes their length.
// free bytes: none
// stated at: $B6:9C4E JSL CODE_BFFB46
// stated at: $B6:9C52 JSR CODE_B6A249
// stated at: $B6:9C55 JSR CODE_B6A2FC
// stated at: $B6:9C58 JSL CODE_BDF4BA
// stated at: $B6:9C5C JSR CODE_B6A1AD
// stated at: $B6:9C5F BCS
// stated at: $B6:9C61 RTL
//
// precision: reconstructed
//
//   $B6:9C4E  22 46 FB BF  JSL $BF:FB46
//   $B6:9C52  20 49 A2     JSR $A249
//   $B6:9C55  20 FC A2     JSR $A2FC
//   $B6:9C58  22 BA F4 BD  JSL $BD:F4BA
//   $B6:9C5C  20 AD A1     JSR $A1AD
//   $B6:9C5F  B0 1A        BCS $9C7B
//   $B6:9C61  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69C4E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69C4E_M0X0", 0xB69C4E);

    KIT_BLOCK(0xB69C4E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB46, 0xB69C4E);                                 // $B6:9C4E  JSL $BF:FB46

    KIT_BLOCK(0xB69C52, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69C52);                                 // $B6:9C52  JSR $A249

    KIT_BLOCK(0xB69C55, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69C55);                                 // $B6:9C55  JSR $A2FC

    KIT_BLOCK(0xB69C58, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69C58);                                 // $B6:9C58  JSL $BD:F4BA

    KIT_BLOCK(0xB69C5C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A1AD, 0xB69C5C);                                 // $B6:9C5C  JSR $A1AD

    KIT_BLOCK(0xB69C5F, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69C5F, cpu->flag_c)) KIT_JMP(lbl::CODE_B69C7B, 0xB69C5F); // $B6:9C5F  BCS $9C7B

    KIT_BLOCK(0xB69C61, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69C61);                                                   // $B6:9C61  RTL
}
