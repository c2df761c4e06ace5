// Sprite state: free fall without terrain. Gravity, the x-speed approach,
// then the move by both speeds; floors and walls are not tested. Leaves
// X = the slot and A = the y pixel word (Sprite_ApplyVelocity).
//
// stated at: $BF:F661 JSR CODE_BFB12B
// stated at: $BF:F664 JSL CODE_BFB18C
// stated at: $BF:F668 JSR Sprite_ApplyVelocity
// stated at: $BF:F66B RTS
//
// precision: instruction
//
//   $BF:F661  20 2B B1     JSR $B12B
//   $BF:F664  22 8C B1 BF  JSL $BF:B18C
//   $BF:F668  20 75 B0     JSR $B075
//   $BF:F66B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF661_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF661_M0X0", 0xBFF661);

    KIT_BLOCK(0xBFF661, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFF661);          // $BF:F661  JSR $B12B

    KIT_BLOCK(0xBFF664, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF664);          // $BF:F664  JSL $BF:B18C

    KIT_BLOCK(0xBFF668, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF668); // $BF:F668  JSR $B075

    KIT_BLOCK(0xBFF66B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF66B);                            // $BF:F66B  RTS
}
