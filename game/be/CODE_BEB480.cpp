// Script callback: sound effect 3 (a long call of Sound_QueueSFX_Far), then
// a sprite with a graphics block from the init script $B5:8611
// (CODE_B5804C); a failed spawn is not looked at.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:B480  A9 03 00     LDA #$0003
//   $BE:B483  22 09 FB BF  JSL $BF:FB09
//   $BE:B487  A0 11 86     LDY #$8611
//   $BE:B48A  22 4C 80 B5  JSL $B5:804C
//   $BE:B48E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEB480_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEB480_M0X0", 0xBEB480);

    KIT_BLOCK(0xBEB480, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                     // $BE:B480  LDA #$0003
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBEB483); // $BE:B483  JSL $BF:FB09

    KIT_BLOCK(0xBEB487, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8611);                     // $BE:B487  LDY #$8611
    KIT_JSL(lbl::CODE_B5804C, 0xBEB48A);        // $BE:B48A  JSL $B5:804C

    KIT_BLOCK(0xBEB48E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEB48E);                          // $BE:B48E  RTL
}
