// Display handler of the BG3 wave with a bright start: the wave table and its
// channel and the palette fade (CODE_B98AF4), the fade's start overridden
// (CODE_80A992), DmaEnableShadow = $0001 (HDMA off), the entrance's colour
// math.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
// stated at: $B9:8AE2 block
// stated at: $B9:8AE2 JSR CODE_B98AF4
// stated at: $B9:8AE5 block
// stated at: $B9:8AE5 JSL CODE_80A992
// stated at: $B9:8AE9 block
// stated at: $B9:8AF3 block
// stated at: $B9:8AF3 RTL
//
// precision: reconstructed
//
//   $B9:8AE2  20 F4 8A     JSR $8AF4
//   $B9:8AE5  22 92 A9 80  JSL $80:A992
//   $B9:8AE9  A9 01 00     LDA #$0001
//   $B9:8AEC  8D 03 1B     STA $1B03
//   $B9:8AEF  22 17 AD B9  JSL $B9:AD17
//   $B9:8AF3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98AE2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98AE2_M0X0", 0xB98AE2);

    KIT_BLOCK(0xB98AE2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98AF4, 0xB98AE2);         // $B9:8AE2  JSR $8AF4

    KIT_BLOCK(0xB98AE5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80A992, 0xB98AE5);         // $B9:8AE5  JSL $80:A992

    KIT_BLOCK(0xB98AE9, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x22}));
    kit_lda16(cpu, 0x0001);                      // $B9:8AE9  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:8AEC  STA $1B03
    KIT_JSL(lbl::CODE_B9AD17, 0xB98AEF);         // $B9:8AEF  JSL $B9:AD17

    KIT_BLOCK(0xB98AF3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98AF3);                           // $B9:8AF3  RTL
}
