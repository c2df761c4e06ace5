// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Requests sound effect $14 through Sound_QueueSFX_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:ED86 JSL Sound_QueueSFX_Far
// stated at: $BC:ED8A RTS
//
// precision: reconstructed
//
//   $BC:ED83  A9 14 00     LDA #$0014
//   $BC:ED86  22 09 FB BF  JSL $BF:FB09
//   $BC:ED8A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCED83_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCED83_M0X0", 0xBCED83);

    KIT_BLOCK(0xBCED83, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0014);                     // $BC:ED83  LDA #$0014
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCED86); // $BC:ED86  JSL $BF:FB09

    KIT_BLOCK(0xBCED8A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCED8A);                          // $BC:ED8A  RTS
}
