// Long entry of the first-free sprite VRAM block: JSR to CODE_BDF346, then RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F342-$F345 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F342  20 46 F3     JSR $F346
//   $BD:F345  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF342_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF342_M0X0", 0xBDF342);

    KIT_BLOCK(0xBDF342, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF346, 0xBDF342); // $BD:F342  JSR $F346

    KIT_BLOCK(0xBDF345, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF345);                   // $BD:F345  RTL
}
