// Animation-only boss state: Anim_Advance (long call), then the blink step CODE_B6DA26 on the slot
// Anim_Advance leaves in X (carry not used); RTL. No state change here.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6F034 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F02C  22 E1 80 BE  JSL $BE:80E1
//   $B6:F030  20 26 DA     JSR $DA26
//   $B6:F033  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F02C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F02C_M0X0", 0xB6F02C);

    KIT_BLOCK(0xB6F02C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6F02C); // $B6:F02C  JSL $BE:80E1

    KIT_BLOCK(0xB6F030, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6DA26, 0xB6F030);  // $B6:F030  JSR $DA26

    KIT_BLOCK(0xB6F033, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F033);                    // $B6:F033  RTL
}
