// Long entry of CODE_B99027: sends the sample set of song A unless it is the
// loaded one; starts nothing.
//
// Bytes reconstructed from the routine's steps and call site.
//
// free bytes: none
// stated at: $B9:9023 JSR CODE_B99027
// stated at: $B9:9026 RTL
//
// precision: reconstructed
//
//   $B9:9023  20 27 90     JSR $9027
//   $B9:9026  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99023_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99023_M0X0", 0xB99023);

    KIT_BLOCK(0xB99023, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B99027, 0xB99023); // $B9:9023  JSR $9027

    KIT_BLOCK(0xB99026, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB99026);                   // $B9:9026  RTL
}
