// Far entry of the sequence start: JSR CODE_8081C9, RTL.//
// stated at: $80:81C5 JSR CODE_8081C9
// stated at: $80:81C8 RTL
//
// precision: instruction
//
//   $80:81C5  20 C9 81     JSR $81C9
//   $80:81C8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8081C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8081C5_M0X0", 0x8081C5);

    KIT_BLOCK(0x8081C5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8081C9, 0x8081C5); // $80:81C5  JSR $81C9

    KIT_BLOCK(0x8081C8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x8081C8);                   // $80:81C8  RTL
}
