// Script callback: spawns a sprite with a graphics block from the init
// script $B5:8971 (a long call of CODE_B5802F with Y = $8971); a failed
// spawn is not looked at.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:D050  A0 71 89     LDY #$8971
//   $BE:D053  22 2F 80 B5  JSL $B5:802F
//   $BE:D057  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_D050_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_D050_M0X0", 0xBED050);

    KIT_BLOCK(0xBED050, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8971);              // $BE:D050  LDY #$8971
    KIT_JSL(lbl::CODE_B5802F, 0xBED053); // $BE:D053  JSL $B5:802F

    KIT_BLOCK(0xBED057, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED057);                   // $BE:D057  RTL
}
