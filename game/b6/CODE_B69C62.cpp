// Minecart following the track with the full ground step: ground contact, the check that the
// active hero still rides (CODE_B69FD9), the rolling sound, track and frame steps, the off-screen
// check with grace, then the boarding test; carry set branches into CODE_B69C7B (BCS at $B6:9C78).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9C7B) fixes their length.
// free bytes: none
// stated at: $B6:9C62 JSR CODE_B6A38F
// stated at: $B6:9C65 JSR CODE_B69FD9
// stated at: $B6:9C68 JSR CODE_B69F08
// stated at: $B6:9C6B JSR CODE_B6A249
// stated at: $B6:9C6E JSR CODE_B6A2FC
// stated at: $B6:9C71 JSL CODE_BDF4BA
// stated at: $B6:9C75 JSR CODE_B6A1AD
// stated at: $B6:9C78 BCS
// stated at: $B6:9C7A RTL
//
// precision: reconstructed
//
//   $B6:9C62  20 8F A3     JSR $A38F
//   $B6:9C65  20 D9 9F     JSR $9FD9
//   $B6:9C68  20 08 9F     JSR $9F08
//   $B6:9C6B  20 49 A2     JSR $A249
//   $B6:9C6E  20 FC A2     JSR $A2FC
//   $B6:9C71  22 BA F4 BD  JSL $BD:F4BA
//   $B6:9C75  20 AD A1     JSR $A1AD
//   $B6:9C78  B0 01        BCS $9C7B
//   $B6:9C7A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69C62_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69C62_M0X0", 0xB69C62);

    KIT_BLOCK(0xB69C62, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A38F, 0xB69C62);                                 // $B6:9C62  JSR $A38F

    KIT_BLOCK(0xB69C65, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69FD9, 0xB69C65);                                 // $B6:9C65  JSR $9FD9

    KIT_BLOCK(0xB69C68, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F08, 0xB69C68);                                 // $B6:9C68  JSR $9F08

    KIT_BLOCK(0xB69C6B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69C6B);                                 // $B6:9C6B  JSR $A249

    KIT_BLOCK(0xB69C6E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69C6E);                                 // $B6:9C6E  JSR $A2FC

    KIT_BLOCK(0xB69C71, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69C71);                                 // $B6:9C71  JSL $BD:F4BA

    KIT_BLOCK(0xB69C75, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A1AD, 0xB69C75);                                 // $B6:9C75  JSR $A1AD

    KIT_BLOCK(0xB69C78, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69C78, cpu->flag_c)) KIT_JMP(lbl::CODE_B69C7B, 0xB69C78); // $B6:9C78  BCS $9C7B

    KIT_BLOCK(0xB69C7A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69C7A);                                                   // $B6:9C7A  RTL
}
