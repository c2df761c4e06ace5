// Far entry of the sequence advance: JSR CODE_8081D1 (the step index + 1
// and the step fetch), RTL.//
// stated at: $80:81C1 JSR CODE_8081D1
// stated at: $80:81C4 RTL
//
// precision: instruction
//
//   $80:81C1  20 D1 81     JSR $81D1
//   $80:81C4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8081C1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8081C1_M0X0", 0x8081C1);

    KIT_BLOCK(0x8081C1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8081D1, 0x8081C1); // $80:81C1  JSR $81D1

    KIT_BLOCK(0x8081C4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x8081C4);                   // $80:81C4  RTL
}
