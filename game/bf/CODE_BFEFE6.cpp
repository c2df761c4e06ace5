// The RTL that ends the walking, light-gravity and knock-back states of the
// walking enemy with knock-back (their hit branches and the walking state's
// end reach it).
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EFE6-$EFE6, up to the next label CODE_BFEFE7
// free bytes: none
//
// precision: reconstructed
//
//   $BF:EFE6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEFE6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEFE6_M0X0", 0xBFEFE6);

    KIT_BLOCK(0xBFEFE6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFEFE6); // $BF:EFE6  RTL
}
