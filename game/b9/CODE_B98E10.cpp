// Display handler: replaces DmaEnableShadow whole with $0001 (general DMA
// channel 0 and no HDMA channel), then the entrance's colour math
// (CODE_B9AD17) and its own RTL.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
// stated at: $B9:8E1A block
// stated at: $B9:8E1A RTL
//
// precision: reconstructed
//
//   $B9:8E10  A9 01 00     LDA #$0001
//   $B9:8E13  8D 03 1B     STA $1B03
//   $B9:8E16  22 17 AD B9  JSL $B9:AD17
//   $B9:8E1A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98E10_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98E10_M0X0", 0xB98E10);

    KIT_BLOCK(0xB98E10, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x22}));
    kit_lda16(cpu, 0x0001);                      // $B9:8E10  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:8E13  STA $1B03
    KIT_JSL(lbl::CODE_B9AD17, 0xB98E16);         // $B9:8E16  JSL $B9:AD17

    KIT_BLOCK(0xB98E1A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98E1A);                           // $B9:8E1A  RTL
}
