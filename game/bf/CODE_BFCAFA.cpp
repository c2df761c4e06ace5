// Ground movement step of the buddy: gravity, the x speed brought toward
// its target, the collision flags aged and terrain collision B; falls into
// CODE_BFCB07 (one animation step, RTL).
//
// stated at: $BF:CAFA JSR CODE_BFB12B
// stated at: $BF:CAFD JSL CODE_BFB18C
// stated at: $BF:CB01 JSR Sprite_CycleCollisionFlags
// stated at: $BF:CB04 JSR Sprite_TerrainCollisionB
//
// precision: instruction
//
//   $BF:CAFA  20 2B B1     JSR $B12B
//   $BF:CAFD  22 8C B1 BF  JSL $BF:B18C
//   $BF:CB01  20 9A A8     JSR $A89A
//   $BF:CB04  20 7F FB     JSR $FB7F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCAFA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCAFA_M0X0", 0xBFCAFA);

    KIT_BLOCK(0xBFCAFA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFCAFA);                // $BF:CAFA  JSR $B12B

    KIT_BLOCK(0xBFCAFD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFCAFD);                // $BF:CAFD  JSL $BF:B18C

    KIT_BLOCK(0xBFCB01, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFCB01); // $BF:CB01  JSR $A89A

    KIT_BLOCK(0xBFCB04, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFCB04);   // $BF:CB04  JSR $FB7F
    KIT_JMP(lbl::CODE_BFCB07, 0xBFCB04);                // falls into $BF:CB07
}
