// Far entry of the progress-index lookup CODE_BCBAB1. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BC:BAAD block
// stated at: $BC:BAAD JSR CODE_BCBAB1
// stated at: $BC:BAB0 block
// stated at: $BC:BAB0 RTL
//
// precision: reconstructed
//
//   $BC:BAAD  20 B1 BA     JSR $BAB1
//   $BC:BAB0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBAAD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBAAD_M0X0", 0xBCBAAD);

    KIT_BLOCK(0xBCBAAD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCBAAD); // $BC:BAAD  JSR $BAB1

    KIT_BLOCK(0xBCBAB0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCBAB0);                   // $BC:BAB0  RTL
}
