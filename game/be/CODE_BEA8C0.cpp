// Script callback: arms a three-frame full-screen flash (the flash counter
// $1E1D = 3, the whole word), shown by the level's VBlank handler.
//
// Bytes reconstructed from the routine's steps; the next label ($BE:A8C7)
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:A8C0  A9 03 00     LDA #$0003
//   $BE:A8C3  8D 1D 1E     STA $1E1D
//   $BE:A8C6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA8C0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA8C0_M0X0", 0xBEA8C0);

    KIT_BLOCK(0xBEA8C0, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0003);                      // $BE:A8C0  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1E1D), cpu->a); // $BE:A8C3  STA $1E1D
    KIT_RTL(0xBEA8C6);                           // $BE:A8C6  RTL
}
