// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Requests sound effect $3F through Sound_QueueSFX_Alt2_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:E9C1 JSL Sound_QueueSFX_Alt2_Far
// stated at: $BC:E9C5 RTS
//
// precision: reconstructed
//
//   $BC:E9BE  A9 3F 00     LDA #$003F
//   $BC:E9C1  22 27 FB BF  JSL $BF:FB27
//   $BC:E9C5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE9BE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE9BE_M0X0", 0xBCE9BE);

    KIT_BLOCK(0xBCE9BE, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x003F);                          // $BC:E9BE  LDA #$003F
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBCE9C1); // $BC:E9C1  JSL $BF:FB27

    KIT_BLOCK(0xBCE9C5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE9C5);                               // $BC:E9C5  RTS
}
