// WRAM clear before a screen: zeroes the direct-page bytes $4A-$FF and the
// bytes $0687-$1FFF (D + X, bank $00) through the two byte loops; the direct
// page below $4A, the stack page, the OAM shadow and the lasting state
// at $0420-$0686 are left alone.
//
// Bytes reconstructed from the routine's steps and call sites.
//
// free bytes: none
// stated at: $B8:8261 JSR CODE_B88268
// stated at: $B8:8264 JSR CODE_B88278
// stated at: $B8:8267 RTL
//
// precision: reconstructed
//
//   $B8:8261  20 68 82     JSR $8268
//   $B8:8264  20 78 82     JSR $8278
//   $B8:8267  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88261_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88261_M0X0", 0xB88261);

    KIT_BLOCK(0xB88261, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B88268, 0xB88261); // $B8:8261  JSR $8268

    KIT_BLOCK(0xB88264, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B88278, 0xB88264); // $B8:8264  JSR $8278

    KIT_BLOCK(0xB88267, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88267);                   // $B8:8267  RTL
}
