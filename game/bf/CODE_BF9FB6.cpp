// Reappearance sound of the blink states: queues sound effect $2D through
// Sound_QueueSFX_Alt2_Far. Returns by RTS.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9FB6-$9FBD, up to the next label CODE_BF9FBE
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9FB6  A9 2D 00     LDA #$002D
//   $BF:9FB9  22 27 FB BF  JSL $BF:FB27
//   $BF:9FBD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9FB6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9FB6_M0X0", 0xBF9FB6);

    KIT_BLOCK(0xBF9FB6, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x002D);                          // $BF:9FB6  LDA #$002D
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBF9FB9); // $BF:9FB9  JSL $BF:FB27

    KIT_BLOCK(0xBF9FBD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF9FBD);                               // $BF:9FBD  RTS
}
