// Long entry: the y centre of the overlap only.
//
// stated at: $B8:97DA block
// stated at: $B8:97DD block
// stated at: $B8:97DD RTL
//
// precision: instruction
//
//   $B8:97DA  20 BA 97     JSR $97BA
//   $B8:97DD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B897DA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B897DA_M0X0", 0xB897DA);

    KIT_BLOCK(0xB897DA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B897BA, 0xB897DA); // $B8:97DA  JSR $97BA

    KIT_BLOCK(0xB897DD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB897DD);                   // $B8:97DD  RTL
}
