// Waiting state after the walk-off: stops the hero's vertical motion,
// moves it by its X speed and leaves the level through CODE_BF9288 once
// the screen brightness has reached 0. Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// free bytes: $BF:9C04 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9C04 block
// stated at: $BF:9C09 JSR Sprite_ApplyVelocity
// stated at: $BF:9C0C block
// stated at: $BF:9C0C JSR CODE_BF9288
// stated at: $BF:9C0F block
// stated at: $BF:9C0F RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9C09,
// $9C0C) and return at $9C0F fix every instruction length.
//
//   $BF:9C04  A6 82        LDX $82
//   $BF:9C06  9E F1 0E     STZ $0EF1,X
//   $BF:9C09  20 75 B0     JSR $B075
//   $BF:9C0C  20 88 92     JSR $9288
//   $BF:9C0F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9C04_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9C04_M0X0", 0xBF9C04);

    KIT_BLOCK(0xBF9C04, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9C04, 0x82))); // $BF:9C04  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                     // $BF:9C06  STZ $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF9C09);                 // $BF:9C09  JSR $B075

    KIT_BLOCK(0xBF9C0C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF9288, 0xBF9C0C);                          // $BF:9C0C  JSR $9288

    KIT_BLOCK(0xBF9C0F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9C0F);                                            // $BF:9C0F  RTL
}
