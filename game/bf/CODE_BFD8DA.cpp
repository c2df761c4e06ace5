// Far entry of the banana counter addition: JSR CODE_BFD8DE, RTL.
//
// Bytes reconstructed from the routine's steps: a JSR at $BF:D8DA and the
// RTL at $BF:D8DD.
//
// free bytes: none
// stated at: $BF:D8DA JSR CODE_BFD8DE
// stated at: $BF:D8DD RTL
//
// precision: reconstructed
//
//   $BF:D8DA  20 DE D8     JSR $D8DE
//   $BF:D8DD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD8DA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD8DA_M0X0", 0xBFD8DA);

    KIT_BLOCK(0xBFD8DA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD8DE, 0xBFD8DA); // $BF:D8DA  JSR $D8DE

    KIT_BLOCK(0xBFD8DD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD8DD);                   // $BF:D8DD  RTL
}
