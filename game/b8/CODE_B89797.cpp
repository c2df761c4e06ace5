// Long entry: both centres of the overlap of the two hitboxes.
//
// stated at: $B8:9797 block
// stated at: $B8:979A block
// stated at: $B8:979A RTL
//
// precision: instruction
//
//   $B8:9797  20 9B 97     JSR $979B  // cycles 6
//   $B8:979A  6B           RTL  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89797_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89797_M0X0", 0xB89797);

    KIT_BLOCK(0xB89797, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8979B, 0xB89797); // $B8:9797  JSR $979B

    KIT_BLOCK(0xB8979A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8979A);                   // $B8:979A  RTL
}
