// Script callback: spawns a sprite with a graphics block from the init
// script $B5:85ED (a long call of CODE_B5804C with Y = $85ED); a failed
// spawn is not looked at.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:AE9D  A0 ED 85     LDY #$85ED
//   $BE:AEA0  22 4C 80 B5  JSL $B5:804C
//   $BE:AEA4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEAE9D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEAE9D_M0X0", 0xBEAE9D);

    KIT_BLOCK(0xBEAE9D, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x85ED);              // $BE:AE9D  LDY #$85ED
    KIT_JSL(lbl::CODE_B5804C, 0xBEAEA0); // $BE:AEA0  JSL $B5:804C

    KIT_BLOCK(0xBEAEA4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEAEA4);                   // $BE:AEA4  RTL
}
