// Long-call entry of Player_GetIndexOffset for the routines of other banks:
// the same result in Y and A, returned by RTL. The bytes are reconstructed
// from the routine's steps.
//
// free bytes: none
// extent: $80:9B9C-$9B9F, the routine's stated addresses, up to the next label Player_GetIndexOffset
// stated at: $80:9B9C block
// stated at: $80:9B9C JSR Player_GetIndexOffset
// stated at: $80:9B9F RTL
//
// precision: reconstructed
//
//   $80:9B9C  20 A0 9B     JSR $9BA0
//   $80:9B9F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Player_GetIndexOffset_Far_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Player_GetIndexOffset_Far_M0X0", 0x809B9C);

    KIT_BLOCK(0x809B9C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_GetIndexOffset, 0x809B9C); // $80:9B9C  JSR $9BA0

    KIT_BLOCK(0x809B9F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x809B9F);                             // $80:9B9F  RTL
}
