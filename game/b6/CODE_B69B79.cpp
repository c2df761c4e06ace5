// Barrel-throwing ape, state 1 (knocked out): shared state routine $6B moves it, its animation
// ticks, and the narrow off-screen check frees the slot once it is outside the activation window.
// No hit or contact test.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9B89) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:9B79  A9 6B 00     LDA #$006B
//   $B6:9B7C  22 75 F1 BF  JSL $BF:F175
//   $B6:9B80  22 E1 80 BE  JSL $BE:80E1
//   $B6:9B84  22 21 F4 BD  JSL $BD:F421
//   $B6:9B88  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69B79_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69B79_M0X0", 0xB69B79);

    KIT_BLOCK(0xB69B79, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x006B);                              // $B6:9B79  LDA #$006B
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB69B7C); // $B6:9B7C  JSL $BF:F175

    KIT_BLOCK(0xB69B80, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB69B80);                // $B6:9B80  JSL $BE:80E1

    KIT_BLOCK(0xB69B84, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xB69B84);                 // $B6:9B84  JSL $BD:F421

    KIT_BLOCK(0xB69B88, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69B88);                                   // $B6:9B88  RTL
}
