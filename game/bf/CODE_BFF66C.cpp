// Sprite state: fall and walk on the terrain. Gravity, the x-speed
// approach, the ageing of the collision flags, then terrain collision B,
// whose registers (and data bank) it leaves.
//
// stated at: $BF:F66C JSR CODE_BFB12B
// stated at: $BF:F66F JSL CODE_BFB18C
// stated at: $BF:F673 JSR Sprite_CycleCollisionFlags
// stated at: $BF:F676 JSR Sprite_TerrainCollisionB
// stated at: $BF:F679 RTS
//
// precision: instruction
//
//   $BF:F66C  20 2B B1     JSR $B12B
//   $BF:F66F  22 8C B1 BF  JSL $BF:B18C
//   $BF:F673  20 9A A8     JSR $A89A
//   $BF:F676  20 7F FB     JSR $FB7F
//   $BF:F679  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF66C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF66C_M0X0", 0xBFF66C);

    KIT_BLOCK(0xBFF66C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFF66C);                // $BF:F66C  JSR $B12B

    KIT_BLOCK(0xBFF66F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF66F);                // $BF:F66F  JSL $BF:B18C

    KIT_BLOCK(0xBFF673, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF673); // $BF:F673  JSR $A89A

    KIT_BLOCK(0xBFF676, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF676);   // $BF:F676  JSR $FB7F

    KIT_BLOCK(0xBFF679, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF679);                                  // $BF:F679  RTS
}
