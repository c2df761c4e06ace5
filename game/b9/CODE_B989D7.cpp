// Display handler: the BG2 scroll HDMA set-up of channel 1 (CODE_81CBE1),
// DmaEnableShadow = $0201 (general DMA channel 0, HDMA channel 1), the
// entrance's colour math, and its own RTL.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
// stated at: $B9:89D7 JSL CODE_81CBE1
// stated at: $B9:89DB block
// stated at: $B9:89E5 RTL
//
// precision: reconstructed
//
//   $B9:89D7  22 E1 CB 81  JSL $81:CBE1
//   $B9:89DB  A9 01 02     LDA #$0201
//   $B9:89DE  8D 03 1B     STA $1B03
//   $B9:89E1  22 17 AD B9  JSL $B9:AD17
//   $B9:89E5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B989D7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B989D7_M0X0", 0xB989D7);

    KIT_BLOCK(0xB989D7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CBE1, 0xB989D7);         // $B9:89D7  JSL $81:CBE1

    KIT_BLOCK(0xB989DB, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x22}));
    kit_lda16(cpu, 0x0201);                      // $B9:89DB  LDA #$0201
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:89DE  STA $1B03
    KIT_JSL(lbl::CODE_B9AD17, 0xB989E1);         // $B9:89E1  JSL $B9:AD17

    KIT_BLOCK(0xB989E5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB989E5);                           // $B9:89E5  RTL
}
