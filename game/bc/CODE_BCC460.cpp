// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Requests sound effect $2E through Sound_QueueSFX_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// stated at: $BC:C463 JSL Sound_QueueSFX_Far
// stated at: $BC:C467 block
//
// precision: reconstructed
//
//   $BC:C460  A9 2E 00     LDA #$002E
//   $BC:C463  22 09 FB BF  JSL $BF:FB09
//   $BC:C467  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCC460_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCC460_M0X0", 0xBCC460);

    KIT_BLOCK(0xBCC460, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x002E);                     // $BC:C460  LDA #$002E
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCC463); // $BC:C463  JSL $BF:FB09

    KIT_BLOCK(0xBCC467, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCC467);                          // $BC:C467  RTS
}
