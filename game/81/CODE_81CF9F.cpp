// Channel values to colours, far entry: calls CODE_81CFA3, which rebuilds
// colours 1-239 of FadeColourBuffer from FadeChannelValues, leaves $05A0 in
// dp $CF and counts the change in $1E01; returns with data bank $80.
//
// precision: instruction
//
//   $81:CF9F  20 A3 CF     JSR $CFA3
//   $81:CFA2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CF9F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CF9F_M0X0", 0x81CF9F);

    KIT_BLOCK(0x81CF9F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81CFA3, 0x81CF9F); // $81:CF9F  JSR $CFA3

    KIT_BLOCK(0x81CFA2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81CFA2);                   // $81:CFA2  RTL
}
