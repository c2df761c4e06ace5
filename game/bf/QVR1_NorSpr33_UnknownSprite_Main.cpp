// Main routine of sprite type $33: one animation tick (its script does the
// rest), then the narrow off-screen check CODE_BDF4DF (its carry unused),
// then RTL.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E339-$E341, up to the next label QVR1_NorSpr38_BarrelCannon_Main
// free bytes: none
// stated at: $BF:E339 JSL Anim_Advance
// stated at: $BF:E33D block
//
// precision: reconstructed
//
//   $BF:E339  22 E1 80 BE  JSL $BE:80E1
//   $BF:E33D  22 DF F4 BD  JSL $BD:F4DF
//   $BF:E341  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr33_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr33_UnknownSprite_Main_M0X0", 0xBFE339);

    KIT_BLOCK(0xBFE339, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFE339); // $BF:E339  JSL $BE:80E1

    KIT_BLOCK(0xBFE33D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xBFE33D);  // $BF:E33D  JSL $BD:F4DF

    KIT_BLOCK(0xBFE341, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE341);                    // $BF:E341  RTL
}
