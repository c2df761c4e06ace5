// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Requests sound effect $42 through Sound_QueueSFX_Alt2_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:D33B JSL Sound_QueueSFX_Alt2_Far
// stated at: $BC:D33F RTS
//
// precision: reconstructed
//
//   $BC:D338  A9 42 00     LDA #$0042
//   $BC:D33B  22 27 FB BF  JSL $BF:FB27
//   $BC:D33F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCD338_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCD338_M0X0", 0xBCD338);

    KIT_BLOCK(0xBCD338, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0042);                          // $BC:D338  LDA #$0042
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBCD33B); // $BC:D33B  JSL $BF:FB27

    KIT_BLOCK(0xBCD33F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCD33F);                               // $BC:D33F  RTS
}
