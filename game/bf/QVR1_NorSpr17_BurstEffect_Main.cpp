// Main routine of sprite type $17, the burst effect: a long jump to the
// animation tick, which takes over the sprite pass's JSL frame; everything
// the burst does comes from its animation script.
//
// free bytes: none
// stated at: $BF:D462 block
// stated at: $BF:D462 JML Anim_Advance
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's one step (a 4-byte JML).
//
//   $BF:D462  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr17_BurstEffect_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr17_BurstEffect_Main_M0X0", 0xBFD462);

    KIT_BLOCK(0xBFD462, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xBFD462); // $BF:D462  JML $BE:80E1
}
