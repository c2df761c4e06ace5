// Main routine of sprite type $2D: only the narrow off-screen check
// CODE_BDF4DF (its carry unused), then RTL; the sprite neither moves nor
// animates by itself.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E228-$E22C, up to the next label QVR1_NorSpr35_ExplosionSpawner_Main
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E228  22 DF F4 BD  JSL $BD:F4DF
//   $BF:E22C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr2D_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr2D_UnknownSprite_Main_M0X0", 0xBFE228);

    KIT_BLOCK(0xBFE228, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xBFE228); // $BF:E228  JSL $BD:F4DF

    KIT_BLOCK(0xBFE22C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE22C);                   // $BF:E22C  RTL
}
