// Long entry of the hexadecimal number sprites (no camera work).
//
// stated at: $B8:9E78 JSR CODE_B89E7C
// stated at: $B8:9E7B RTL
//
// precision: instruction
//
//   $B8:9E78  20 7C 9E     JSR $9E7C
//   $B8:9E7B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Camera_Update_Far_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Camera_Update_Far_M0X0", 0xB89E78);

    KIT_BLOCK(0xB89E78, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89E7C, 0xB89E78); // $B8:9E78  JSR $9E7C

    KIT_BLOCK(0xB89E7B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB89E7B);                   // $B8:9E7B  RTL
}
