// Hero fall-back to animation 2: the hero's state is reset (CODE_BE9F2D)
// and Player_SetAnimation starts animation 2 ($6A for the second hero).
// HeroFlags is left alone; Y is not loaded.
//
// Bytes reconstructed from the routine's steps; its call sites (the JSR
// at $BE:9CBA, the JSL at $BE:9CC0) and its RTL at $BE:9CC4 fix the
// instruction lengths.
//
// free bytes: $BE:9CB8 $82 direct page, not absolute $0082 (shortest)
// stated at: $BE:9CBA JSR CODE_BE9F2D
// stated at: $BE:9CBD block
// stated at: $BE:9CC0 JSL Player_SetAnimation
// stated at: $BE:9CC4 RTL
//
// precision: reconstructed
//
//   $BE:9CB8  A6 82        LDX $82
//   $BE:9CBA  20 2D 9F     JSR $9F2D
//   $BE:9CBD  A9 02 00     LDA #$0002
//   $BE:9CC0  22 A4 80 BE  JSL $BE:80A4
//   $BE:9CC4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9CB8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9CB8_M0X0", 0xBE9CB8);

    KIT_BLOCK(0xBE9CB8, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9CB8, 0x82))); // $BE:9CB8  LDX $82
    KIT_JSR(lbl::CODE_BE9F2D, 0xBE9CBA);                          // $BE:9CBA  JSR $9F2D

    KIT_BLOCK(0xBE9CBD, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                       // $BE:9CBD  LDA #$0002
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9CC0);                  // $BE:9CC0  JSL $BE:80A4

    KIT_BLOCK(0xBE9CC4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9CC4);                                            // $BE:9CC4  RTL
}
