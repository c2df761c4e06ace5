// The long entry of the sprite wedge window: JSR CODE_819374, RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: none
// extent: $81:9370-$9373, the routine's stated addresses, up to the next label CODE_819374
// stated at: $81:9370 block
// stated at: $81:9373 block
//
// precision: reconstructed
//
//   $81:9370  20 74 93     JSR $9374               // cycles 6
//   $81:9373  6B           RTL                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_819370_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_819370_M0X0", 0x819370);

    KIT_BLOCK(0x819370, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_819374, 0x819370); // $81:9370  JSR $9374

    KIT_BLOCK(0x819373, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x819373);                   // $81:9373  RTL
}
