// World-map type $00, the empty type: returns at once (the pass never
// dispatches it, since it skips free slots).
// extent: $80:D4B8-$D4B8, the routine's stated addresses, up to the next label QVR1_OWSpr02_LevelIcon_Main
//
// precision: instruction
//
//   $80:D4B8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr00_None_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr00_None_Main_M0X0", 0x80D4B8);

    KIT_BLOCK(0x80D4B8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D4B8); // $80:D4B8  RTS
}
