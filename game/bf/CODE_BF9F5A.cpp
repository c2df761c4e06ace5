// Timer-only hero state: the hero is neither moved nor animated and reads no
// input; only its timers run (CODE_BFA44A: the collision-class timer and the
// blink timer), and CODE_BF876C acts on a pending hero event word $1E2B,
// which can change the state. Entered by the hero state dispatcher's tail
// jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9F5A-$9F60, up to the next label CODE_BF9F61
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9F5A  20 4A A4     JSR $A44A
//   $BF:9F5D  20 6C 87     JSR $876C
//   $BF:9F60  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9F5A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9F5A_M0X0", 0xBF9F5A);

    KIT_BLOCK(0xBF9F5A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA44A, 0xBF9F5A); // $BF:9F5A  JSR $A44A

    KIT_BLOCK(0xBF9F5D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF9F5D); // $BF:9F5D  JSR $876C

    KIT_BLOCK(0xBF9F60, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9F60);                   // $BF:9F60  RTL
}
