// Defeated state of the wasp (sprite type $19): generic movement
// routine 100, one animation tick, then a long jump into the view-window
// despawn check CODE_BDF421, whose RTL ends the sprite's frame. No hit
// test and no contact test; the state word does not change.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E111-$E11E, up to the next label QVR1_NorSpr2C_ItemCache_Main
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E111  A9 64 00     LDA #$0064
//   $BF:E114  20 79 F1     JSR $F179
//   $BF:E117  22 E1 80 BE  JSL $BE:80E1
//   $BF:E11B  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE111_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE111_M0X0", 0xBFE111);

    KIT_BLOCK(0xBFE111, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0064);                          // $BF:E111  LDA #$0064
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFE114); // $BF:E114  JSR $F179

    KIT_BLOCK(0xBFE117, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFE117);            // $BF:E117  JSL $BE:80E1

    KIT_BLOCK(0xBFE11B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xBFE11B);             // $BF:E11B  JML $BD:F421
}
