// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Requests sound effect $28 through Sound_QueueSFX_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:E7AC  A9 28 00     LDA #$0028
//   $BC:E7AF  22 09 FB BF  JSL $BF:FB09
//   $BC:E7B3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE7AC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE7AC_M0X0", 0xBCE7AC);

    KIT_BLOCK(0xBCE7AC, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0028);                     // $BC:E7AC  LDA #$0028
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCE7AF); // $BC:E7AF  JSL $BF:FB09

    KIT_BLOCK(0xBCE7B3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE7B3);                          // $BC:E7B3  RTS
}
