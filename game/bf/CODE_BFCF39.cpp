// The keg's movement step, second entry (no gravity or speed approach):
// collision flags aged, terrain collision B (moves by the speeds, lands,
// stops at walls) and the slope push; runs on into CODE_BFCF42.
//
// stated at: $BF:CF39 JSR Sprite_CycleCollisionFlags
// stated at: $BF:CF3C JSR Sprite_TerrainCollisionB
// stated at: $BF:CF3F JSR CODE_BFA575
//
// precision: instruction
//
//   $BF:CF39  20 9A A8     JSR $A89A
//   $BF:CF3C  20 7F FB     JSR $FB7F
//   $BF:CF3F  20 75 A5     JSR $A575
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCF39_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCF39_M0X0", 0xBFCF39);

    KIT_BLOCK(0xBFCF39, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFCF39); // $BF:CF39  JSR $A89A

    KIT_BLOCK(0xBFCF3C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFCF3C);   // $BF:CF3C  JSR $FB7F

    KIT_BLOCK(0xBFCF3F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBFCF3F);                // $BF:CF3F  JSR $A575
    KIT_JMP(lbl::CODE_BFCF42, 0xBFCF3F);                // falls into $BF:CF42
}
