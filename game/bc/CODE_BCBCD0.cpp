// Far entry of the sine lookup CODE_BCBCD8. The bytes are reconstructed from
// the routine's steps.
//
// free bytes: none
// stated at: $BC:BCD0 block
// stated at: $BC:BCD0 JSR $BC:BCD8
// stated at: $BC:BCD3 block
// stated at: $BC:BCD3 RTL
//
// precision: reconstructed
//
//   $BC:BCD0  20 D8 BC     JSR $BCD8  // cycles 6
//   $BC:BCD3  6B           RTL  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBCD0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCD0_M0X0", 0xBCBCD0);

    KIT_BLOCK(0xBCBCD0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBCD8, 0xBCBCD0); // $BC:BCD0  JSR $BCD8

    KIT_BLOCK(0xBCBCD3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCBCD3);                   // $BC:BCD3  RTL
}
