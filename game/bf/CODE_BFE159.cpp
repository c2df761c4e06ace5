// Off-screen wait of the item cache: the view-window despawn check
// CODE_BDF421, then RTL. No hit test and no collision-class update.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E159-$E15D, up to the next label CODE_BFE15E
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E159  22 21 F4 BD  JSL $BD:F421
//   $BF:E15D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE159_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE159_M0X0", 0xBFE159);

    KIT_BLOCK(0xBFE159, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xBFE159); // $BF:E159  JSL $BD:F421

    KIT_BLOCK(0xBFE15D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE15D);                   // $BF:E15D  RTL
}
