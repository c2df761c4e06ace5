// Boss callback: state 4, sound effect 3 (Sound_QueueSFX_Far), a spawn
// from $B5:F8C9 (CODE_B5804C, its carry not tested). Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:E761  A9 04 00     LDA #$0004
//   $BE:E764  9D 29 10     STA $1029,X
//   $BE:E767  A9 03 00     LDA #$0003
//   $BE:E76A  22 09 FB BF  JSL $BF:FB09
//   $BE:E76E  A0 C9 F8     LDY #$F8C9
//   $BE:E771  22 4C 80 B5  JSL $B5:804C
//   $BE:E775  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE761_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE761_M0X0", 0xBEE761);

    KIT_BLOCK(0xBEE761, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0004);              // $BE:E761  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:E764  STA $1029,X
    kit_lda16(cpu, 0x0003);                        // $BE:E767  LDA #$0003
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBEE76A);    // $BE:E76A  JSL $BF:FB09

    KIT_BLOCK(0xBEE76E, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF8C9);                        // $BE:E76E  LDY #$F8C9
    KIT_JSL(lbl::CODE_B5804C, 0xBEE771);           // $BE:E771  JSL $B5:804C

    KIT_BLOCK(0xBEE775, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE775);                             // $BE:E775  RTL
}
