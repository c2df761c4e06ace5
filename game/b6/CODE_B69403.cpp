// Small flier, the movement step of states 1 to 4: the y speed approaches its target (CODE_BFB1CD,
// index 0), the sway steering (CODE_B6950D), the x speed approaches its target (CODE_BFB21B, index
// 1), the move (Sprite_ApplyVelocity_Map), one animation tick and a long jump to the off-screen
// check CODE_BDF4EE.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:9403 block
// stated at: $B6:940A block
// stated at: $B6:940A JSR CODE_B6950D
// stated at: $B6:940D block
// stated at: $B6:9414 block
// stated at: $B6:9417 block
// stated at: $B6:941B block
//
// precision: reconstructed
//
//   $B6:9403  A9 00 00     LDA #$0000
//   $B6:9406  22 CD B1 BF  JSL $BF:B1CD
//   $B6:940A  20 0D 95     JSR $950D
//   $B6:940D  A9 01 00     LDA #$0001
//   $B6:9410  22 1B B2 BF  JSL $BF:B21B
//   $B6:9414  20 90 93     JSR $9390
//   $B6:9417  22 E1 80 BE  JSL $BE:80E1
//   $B6:941B  5C EE F4 BD  JML $BD:F4EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69403_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69403_M0X0", 0xB69403);

    KIT_BLOCK(0xB69403, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                           // $B6:9403  LDA #$0000
    KIT_JSL(lbl::CODE_BFB1CD, 0xB69406);              // $B6:9406  JSL $BF:B1CD

    KIT_BLOCK(0xB6940A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6950D, 0xB6940A);              // $B6:940A  JSR $950D

    KIT_BLOCK(0xB6940D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                           // $B6:940D  LDA #$0001
    KIT_JSL(lbl::CODE_BFB21B, 0xB69410);              // $B6:9410  JSL $BF:B21B

    KIT_BLOCK(0xB69414, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB69414); // $B6:9414  JSR $9390

    KIT_BLOCK(0xB69417, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB69417);             // $B6:9417  JSL $BE:80E1

    KIT_BLOCK(0xB6941B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xB6941B);              // $B6:941B  JML $BD:F4EE
}
