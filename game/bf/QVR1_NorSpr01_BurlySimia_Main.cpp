// Main routine of sprite type $01, the first hero: HeroIndex = 0, then falls
// into the hero state dispatcher.
//
// stated at: $BF:84A6 STZ
//
// precision: instruction
//
//   $BF:84A6  64 84        STZ $84
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr01_BurlySimia_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr01_BurlySimia_Main_M0X0", 0xBF84A6);

    KIT_BLOCK(0xBF84A6, kit_cycles(kW16, kW16, {0x64}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF84A6, 0x84), 0); // $BF:84A6  STZ $84
    KIT_JMP(lbl::CODE_BF84A8, 0xBF84A6);             // falls into $BF:84A8
}
