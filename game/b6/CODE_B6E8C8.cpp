// Step-script boss, hold with blink: Anim_Advance (long call), then the blink step CODE_B6DA26 on
// the slot Anim_Advance leaves in X (its carry not used). RTL; the sub-state does not change here.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E8D0 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:E8C8  22 E1 80 BE  JSL $BE:80E1
//   $B6:E8CC  20 26 DA     JSR $DA26
//   $B6:E8CF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E8C8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E8C8_M0X0", 0xB6E8C8);

    KIT_BLOCK(0xB6E8C8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6E8C8); // $B6:E8C8  JSL $BE:80E1

    KIT_BLOCK(0xB6E8CC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6DA26, 0xB6E8CC);  // $B6:E8CC  JSR $DA26

    KIT_BLOCK(0xB6E8CF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6E8CF);                    // $B6:E8CF  RTL
}
