// Script callback: SpritePassFlags becomes 1 (the whole word): the camera
// updates stop tracking the active hero.
//
// Bytes reconstructed from the routine's steps; its RTL at $BE:9DB4 fixes
// the instruction lengths.
//
// free bytes: none
// stated at: $BE:9DB4 RTL
//
// precision: reconstructed
//
//   $BE:9DAE  A9 01 00     LDA #$0001
//   $BE:9DB1  8D 29 19     STA $1929
//   $BE:9DB4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9DAE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9DAE_M0X0", 0xBE9DAE);

    KIT_BLOCK(0xBE9DAE, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0001);                      // $BE:9DAE  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a); // $BE:9DB1  STA $1929
    KIT_RTL(0xBE9DB4);                           // $BE:9DB4  RTL
}
