// Jump entry: the despawn that releases the sprite's placement entry
// (CODE_BDF6A9). The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BC:BCB5 block
//
// precision: reconstructed
//
//   $BC:BCB5  5C A9 F6 BD  JML $BD:F6A9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBCB5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCB5_M0X0", 0xBCBCB5);

    KIT_BLOCK(0xBCBCB5, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF6A9, 0xBCBCB5); // $BC:BCB5  JML $BD:F6A9
}
