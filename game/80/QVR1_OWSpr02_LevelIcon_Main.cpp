// World-map type $02, the level icon: returns at once, changing nothing.
// extent: $80:D4B9-$D4B9, the routine's stated addresses, up to the next label QVR1_OWSpr0E_TNTBarrel_Main
//
// precision: instruction
//
//   $80:D4B9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr02_LevelIcon_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr02_LevelIcon_Main_M0X0", 0x80D4B9);

    KIT_BLOCK(0x80D4B9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D4B9); // $80:D4B9  RTS
}
