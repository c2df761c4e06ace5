// Fade-exit hero state: the animation tick with the state word kept across
// it (CODE_BE80D2), then CODE_BF9288, which starts the level exit once the
// brightness bits of InidispShadow are 0. Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9CB5-$9CBC, up to the next label CODE_BF9CBD
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9CB5  22 D2 80 BE  JSL $BE:80D2
//   $BF:9CB9  20 88 92     JSR $9288
//   $BF:9CBC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9CB5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9CB5_M0X0", 0xBF9CB5);

    KIT_BLOCK(0xBF9CB5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE80D2, 0xBF9CB5); // $BF:9CB5  JSL $BE:80D2

    KIT_BLOCK(0xBF9CB9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF9288, 0xBF9CB9); // $BF:9CB9  JSR $9288

    KIT_BLOCK(0xBF9CBC, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9CBC);                   // $BF:9CBC  RTL
}
