// Display handler of the BG3 wave: the wave table and its channel and the
// palette fade (CODE_B98AF4), DmaEnableShadow = $0001 (HDMA off), the
// entrance's colour math.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
// stated at: $B9:8AD4 block
// stated at: $B9:8AD4 JSR CODE_B98AF4
// stated at: $B9:8AD7 block
// stated at: $B9:8AE1 block
// stated at: $B9:8AE1 RTL
//
// precision: reconstructed
//
//   $B9:8AD4  20 F4 8A     JSR $8AF4
//   $B9:8AD7  A9 01 00     LDA #$0001
//   $B9:8ADA  8D 03 1B     STA $1B03
//   $B9:8ADD  22 17 AD B9  JSL $B9:AD17
//   $B9:8AE1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98AD4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98AD4_M0X0", 0xB98AD4);

    KIT_BLOCK(0xB98AD4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98AF4, 0xB98AD4);         // $B9:8AD4  JSR $8AF4

    KIT_BLOCK(0xB98AD7, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x22}));
    kit_lda16(cpu, 0x0001);                      // $B9:8AD7  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:8ADA  STA $1B03
    KIT_JSL(lbl::CODE_B9AD17, 0xB98ADD);         // $B9:8ADD  JSL $B9:AD17

    KIT_BLOCK(0xB98AE1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98AE1);                           // $B9:8AE1  RTL
}
