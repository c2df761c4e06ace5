// Far entry of the cosine lookup CODE_BCBCE2 (the table word a quarter turn
// after the angle). The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BC:BCD4 block
// stated at: $BC:BCD4 JSR $BC:BCE2
// stated at: $BC:BCD7 block
// stated at: $BC:BCD7 RTL
//
// precision: reconstructed
//
//   $BC:BCD4  20 E2 BC     JSR $BCE2
//   $BC:BCD7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBCD4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCD4_M0X0", 0xBCBCD4);

    KIT_BLOCK(0xBCBCD4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBCE2, 0xBCBCD4); // $BC:BCD4  JSR $BCE2

    KIT_BLOCK(0xBCBCD7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCBCD7);                   // $BC:BCD7  RTL
}
