// World-map type $04, a figure that only shows its animation: runs the
// slot's animation script and returns.
// extent: $80:D4B3-$D4B7, the routine's stated addresses, up to the next label QVR1_OWSpr00_None_Main
// stated at: $80:D4B3 JSL CODE_BCEF9A
// stated at: $80:D4B7 RTS
//
// precision: instruction
//
//   $80:D4B3  22 9A EF BC  JSL $BC:EF9A
//   $80:D4B7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr04_DisplayAnimation_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr04_DisplayAnimation_Main_M0X0", 0x80D4B3);

    KIT_BLOCK(0x80D4B3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCEF9A, 0x80D4B3); // $80:D4B3  JSL $BC:EF9A

    KIT_BLOCK(0x80D4B7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D4B7);                   // $80:D4B7  RTS
}
