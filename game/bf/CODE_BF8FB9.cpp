// Hero state $0C: the hero is frozen; the single RTL returns to the sprite
// pass at once.
//
// stated at: $BF:8FB9 RTL
//
// precision: instruction
//
//   $BF:8FB9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8FB9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8FB9_M0X0", 0xBF8FB9);

    KIT_BLOCK(0xBF8FB9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8FB9); // $BF:8FB9  RTL
}
