// Long-call entry of the screen-shake start CODE_BE96FE, for routines of
// other banks: A and N pass through unchanged.
//
// Bytes reconstructed from the routine's steps; its RTL at $BE:96FD fixes
// them.
//
// free bytes: none
// stated at: $BE:96FD RTL
//
// precision: reconstructed
//
//   $BE:96FA  20 FE 96     JSR $96FE
//   $BE:96FD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE96FA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE96FA_M0X0", 0xBE96FA);

    KIT_BLOCK(0xBE96FA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BE96FE, 0xBE96FA); // $BE:96FA  JSR $96FE

    KIT_BLOCK(0xBE96FD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE96FD);                   // $BE:96FD  RTL
}
