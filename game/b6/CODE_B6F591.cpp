// State 0 of the parrot buddy, following the active hero: publishes its slot
// in DP $DD for the per-scanline window builder, sets the follow point and
// target speeds (CODE_B6F5EF), eases both speeds one eighth of the way
// (CODE_BFB21B, CODE_BFB1CD with approach index 0), moves
// (Sprite_ApplyVelocity_Map), sets the animation rate from the new speeds
// (CODE_B6F5C2) and advances the animation; RTL to the sprite pass.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// free bytes: $B6:F591 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:F593 $DD direct page, not absolute $00DD (shortest)
// stated at: $B6:F595 JSR CODE_B6F5EF
// stated at: $B6:F598 block
// stated at: $B6:F59B JSL CODE_BFB21B
// stated at: $B6:F59F block
// stated at: $B6:F5A2 JSL CODE_BFB1CD
// stated at: $B6:F5A6 block
// stated at: $B6:F5A6 JSR Sprite_ApplyVelocity_Map
// stated at: $B6:F5A9 block
// stated at: $B6:F5A9 JSR CODE_B6F5C2
// stated at: $B6:F5AC block
// stated at: $B6:F5AC JSL Anim_Advance
// stated at: $B6:F5B0 block
//
// precision: reconstructed
//
//   $B6:F591  A5 82        LDA $82
//   $B6:F593  85 DD        STA $DD
//   $B6:F595  20 EF F5     JSR $F5EF
//   $B6:F598  A9 00 00     LDA #$0000
//   $B6:F59B  22 1B B2 BF  JSL $BF:B21B
//   $B6:F59F  A9 00 00     LDA #$0000
//   $B6:F5A2  22 CD B1 BF  JSL $BF:B1CD
//   $B6:F5A6  20 90 93     JSR $9390
//   $B6:F5A9  20 C2 F5     JSR $F5C2
//   $B6:F5AC  22 E1 80 BE  JSL $BE:80E1
//   $B6:F5B0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F591_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F591_M0X0", 0xB6F591);

    KIT_BLOCK(0xB6F591, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F591, 0x82))); // $B6:F591  LDA $82
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F591, 0xDD), cpu->a);         // $B6:F593  STA $DD
    KIT_JSR(lbl::CODE_B6F5EF, 0xB6F595);                          // $B6:F595  JSR $F5EF

    KIT_BLOCK(0xB6F598, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                                       // $B6:F598  LDA #$0000
    KIT_JSL(lbl::CODE_BFB21B, 0xB6F59B);                          // $B6:F59B  JSL $BF:B21B

    KIT_BLOCK(0xB6F59F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                                       // $B6:F59F  LDA #$0000
    KIT_JSL(lbl::CODE_BFB1CD, 0xB6F5A2);                          // $B6:F5A2  JSL $BF:B1CD

    KIT_BLOCK(0xB6F5A6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6F5A6);             // $B6:F5A6  JSR $9390

    KIT_BLOCK(0xB6F5A9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F5C2, 0xB6F5A9);                          // $B6:F5A9  JSR $F5C2

    KIT_BLOCK(0xB6F5AC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6F5AC);                         // $B6:F5AC  JSL $BE:80E1

    KIT_BLOCK(0xB6F5B0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F5B0);                                            // $B6:F5B0  RTL
}
