// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Requests sound effect $40 through Sound_QueueSFX_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// stated at: $BC:CB14 JSL Sound_QueueSFX_Far
//
// precision: reconstructed
//
//   $BC:CB11  A9 40 00     LDA #$0040
//   $BC:CB14  22 09 FB BF  JSL $BF:FB09
//   $BC:CB18  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCCB11_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCCB11_M0X0", 0xBCCB11);

    KIT_BLOCK(0xBCCB11, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0040);                     // $BC:CB11  LDA #$0040
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCCB14); // $BC:CB14  JSL $BF:FB09

    KIT_BLOCK(0xBCCB18, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCCB18);                          // $BC:CB18  RTS
}
