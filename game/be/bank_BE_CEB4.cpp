// Script callback: emits the next object of the current sprite's spawn list
// (a long call of CODE_B6BB0C), then the routine's own long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:CEB4  22 0C BB B6  JSL $B6:BB0C
//   $BE:CEB8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_CEB4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_CEB4_M0X0", 0xBECEB4);

    KIT_BLOCK(0xBECEB4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6BB0C, 0xBECEB4); // $BE:CEB4  JSL $B6:BB0C

    KIT_BLOCK(0xBECEB8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBECEB8);                   // $BE:CEB8  RTL
}
