// Long-call entry of the unflipped frame drawer's 8-byte-header entry: JSR to
// CODE_BBAADF, then RTL (for CODE_BBA772). When the drawer has no room it
// pulls the JSR's return address and leaves by CODE_BBAA37, whose RTL takes
// CODE_BBA772's return address: a return from this routine's frame as well.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: none
//
// precision: reconstructed
//
//   $BB:A845  20 DF AA     JSR $AADF
//   $BB:A848  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA845_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA845_M0X0", 0xBBA845);

    KIT_BLOCK(0xBBA845, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BBAADF, 0xBBA845); // $BB:A845  JSR $AADF

    KIT_BLOCK(0xBBA848, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBBA848);                   // $BB:A848  RTL
}
