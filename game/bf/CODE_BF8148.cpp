// Long entry of CODE_BF814C, for the callers in other banks that free a
// sprite slot before they spawn.
// extent: $BF:8148-$814B, the routine's stated addresses
// stated at: $BF:8148 JSR CODE_BF814C
// stated at: $BF:814B RTL
//
// precision: instruction
//
//   $BF:8148  20 4C 81     JSR $814C
//   $BF:814B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8148_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8148_M0X0", 0xBF8148);

    KIT_BLOCK(0xBF8148, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF814C, 0xBF8148); // $BF:8148  JSR $814C

    KIT_BLOCK(0xBF814B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF814B);                   // $BF:814B  RTL
}
