// World-map type $1A, the blown kiss: runs the slot's animation script
// (CODE_BCEF9A) and moves horizontally by the X speed it was given
// (CODE_80D02F, 1/2048 pixel per unit); the speed is never changed here.
//
// Bytes reconstructed from the routine's steps: two calls and the return.
// free bytes: none
//
// precision: reconstructed
//
//   $80:CFB6  22 9A EF BC  JSL $BC:EF9A
//   $80:CFBA  20 2F D0     JSR $D02F
//   $80:CFBD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr1A_BlownKiss_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr1A_BlownKiss_Main_M0X0", 0x80CFB6);

    KIT_BLOCK(0x80CFB6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCEF9A, 0x80CFB6); // $80:CFB6  JSL $BC:EF9A

    KIT_BLOCK(0x80CFBA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D02F, 0x80CFBA); // $80:CFBA  JSR $D02F

    KIT_BLOCK(0x80CFBD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80CFBD);                   // $80:CFBD  RTS
}
