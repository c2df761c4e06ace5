// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Requests sound effect $59 through Sound_QueueSFX_Alt2_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:D343 JSL Sound_QueueSFX_Alt2_Far
// stated at: $BC:D347 RTS
//
// precision: reconstructed
//
//   $BC:D340  A9 59 00     LDA #$0059
//   $BC:D343  22 27 FB BF  JSL $BF:FB27
//   $BC:D347  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCD340_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCD340_M0X0", 0xBCD340);

    KIT_BLOCK(0xBCD340, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0059);                          // $BC:D340  LDA #$0059
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBCD343); // $BC:D343  JSL $BF:FB27

    KIT_BLOCK(0xBCD347, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCD347);                               // $BC:D347  RTS
}
