// Hero motion step with terrain collision: the stop at the level's
// horizontal limits (CODE_BF86DE), the ageing of the collision flags
// (Sprite_CycleCollisionFlags) and the first terrain collision
// (Sprite_TerrainCollisionA), then it runs on into CODE_BF8670 (hitbox,
// animation rate, animation, blink and timers), whose RTL returns to the
// hero state routine.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:8667-$866F, up to the next label CODE_BF8670
// free bytes: none
// stated at: $BF:8667 JSR CODE_BF86DE
// stated at: $BF:866A JSR Sprite_CycleCollisionFlags
// stated at: $BF:866D JSR Sprite_TerrainCollisionA
//
// precision: reconstructed
//
//   $BF:8667  20 DE 86     JSR $86DE
//   $BF:866A  20 9A A8     JSR $A89A
//   $BF:866D  20 DA AC     JSR $ACDA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8667_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8667_M0X0", 0xBF8667);

    KIT_BLOCK(0xBF8667, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF86DE, 0xBF8667);                // $BF:8667  JSR $86DE

    KIT_BLOCK(0xBF866A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBF866A); // $BF:866A  JSR $A89A

    KIT_BLOCK(0xBF866D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionA, 0xBF866D);   // $BF:866D  JSR $ACDA
    KIT_JMP(lbl::CODE_BF8670, 0xBF866D);                // falls into $BF:8670
}
