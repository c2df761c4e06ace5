// Script callback: spawns two sprites (CODE_B5801C) from the init scripts
// $B5:868B, then $B5:869F, the second whatever became of the first.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:AEEF  A0 8B 86     LDY #$868B
//   $BE:AEF2  22 1C 80 B5  JSL $B5:801C
//   $BE:AEF6  A0 9F 86     LDY #$869F
//   $BE:AEF9  22 1C 80 B5  JSL $B5:801C
//   $BE:AEFD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_AEEF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_AEEF_M0X0", 0xBEAEEF);

    KIT_BLOCK(0xBEAEEF, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x868B);              // $BE:AEEF  LDY #$868B
    KIT_JSL(lbl::CODE_B5801C, 0xBEAEF2); // $BE:AEF2  JSL $B5:801C

    KIT_BLOCK(0xBEAEF6, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x869F);              // $BE:AEF6  LDY #$869F
    KIT_JSL(lbl::CODE_B5801C, 0xBEAEF9); // $BE:AEF9  JSL $B5:801C

    KIT_BLOCK(0xBEAEFD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEAEFD);                   // $BE:AEFD  RTL
}
