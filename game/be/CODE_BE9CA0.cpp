// Hero fall-back to animation 1: bit 9 of the hero's HeroFlags word is
// cleared (every other bit kept), the hero's state is reset (CODE_BE9F2D:
// state 0 and collision class $00C1 while the player drives it) and
// Player_SetAnimation starts animation 1 ($69 for the second hero).
//
// Bytes reconstructed from the routine's steps; its call sites (the JSR
// at $BE:9CAD, the JSL at $BE:9CB3) and its RTL at $BE:9CB7 fix the
// instruction lengths.
//
// free bytes: $BE:9CA0 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BE:9CAB $82 direct page, not absolute $0082 (shortest)
// stated at: $BE:9CAD JSR CODE_BE9F2D
// stated at: $BE:9CB0 block
// stated at: $BE:9CB3 JSL Player_SetAnimation
// stated at: $BE:9CB7 RTL
//
// precision: reconstructed
//
//   $BE:9CA0  A4 84        LDY $84
//   $BE:9CA2  B9 99 16     LDA $1699,Y
//   $BE:9CA5  29 FF FD     AND #$FDFF
//   $BE:9CA8  99 99 16     STA $1699,Y
//   $BE:9CAB  A6 82        LDX $82
//   $BE:9CAD  20 2D 9F     JSR $9F2D
//   $BE:9CB0  A9 01 00     LDA #$0001
//   $BE:9CB3  22 A4 80 BE  JSL $BE:80A4
//   $BE:9CB7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9CA0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9CA0_M0X0", 0xBE9CA0);

    KIT_BLOCK(0xBE9CA0, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x99, 0xA6, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9CA0, 0x84))); // $BE:9CA0  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9CA0, 0x1699))); // $BE:9CA2  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFDFF);                                    // $BE:9CA5  AND #$FDFF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BE:9CA8  STA $1699,Y
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9CA0, 0x82)));        // $BE:9CAB  LDX $82
    KIT_JSR(lbl::CODE_BE9F2D, 0xBE9CAD);                                 // $BE:9CAD  JSR $9F2D

    KIT_BLOCK(0xBE9CB0, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BE:9CB0  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9CB3);                         // $BE:9CB3  JSL $BE:80A4

    KIT_BLOCK(0xBE9CB7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9CB7);                                                   // $BE:9CB7  RTL
}
