// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Requests sound effect $4A through Sound_QueueSFX_Alt2_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:E7A4  A9 4A 00     LDA #$004A
//   $BC:E7A7  22 27 FB BF  JSL $BF:FB27
//   $BC:E7AB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE7A4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE7A4_M0X0", 0xBCE7A4);

    KIT_BLOCK(0xBCE7A4, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x004A);                          // $BC:E7A4  LDA #$004A
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBCE7A7); // $BC:E7A7  JSL $BF:FB27

    KIT_BLOCK(0xBCE7AB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE7AB);                               // $BC:E7AB  RTS
}
