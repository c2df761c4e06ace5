// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Requests sound effect $59 through Sound_QueueSFX_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:C45B JSL Sound_QueueSFX_Far
// stated at: $BC:C45F RTS
//
// precision: reconstructed
//
//   $BC:C458  A9 59 00     LDA #$0059
//   $BC:C45B  22 09 FB BF  JSL $BF:FB09
//   $BC:C45F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCC458_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCC458_M0X0", 0xBCC458);

    KIT_BLOCK(0xBCC458, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0059);                     // $BC:C458  LDA #$0059
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCC45B); // $BC:C45B  JSL $BF:FB09

    KIT_BLOCK(0xBCC45F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCC45F);                          // $BC:C45F  RTS
}
