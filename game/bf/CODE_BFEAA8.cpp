// Long entry of the platform step with rider carry (CODE_BFEAAC), for the
// line-guided platforms of other banks.
//
// stated at: $BF:EAA8 block
// stated at: $BF:EAAB block
//
// precision: instruction
//
//   $BF:EAA8  20 AC EA     JSR $EAAC
//   $BF:EAAB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEAA8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEAA8_M0X0", 0xBFEAA8);

    KIT_BLOCK(0xBFEAA8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEAAC, 0xBFEAA8); // $BF:EAA8  JSR $EAAC

    KIT_BLOCK(0xBFEAAB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFEAAB);                   // $BF:EAAB  RTL
}
