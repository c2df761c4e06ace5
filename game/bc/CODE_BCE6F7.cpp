// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Deceleration $0F8D,X = $000C, then sound $63 through Sound_QueueSFX_Alt2_Far.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:E700 JSL Sound_QueueSFX_Alt2_Far
// stated at: $BC:E704 RTS
//
// precision: reconstructed
//
//   $BC:E6F7  A9 0C 00     LDA #$000C
//   $BC:E6FA  9D 8D 0F     STA $0F8D,X
//   $BC:E6FD  A9 63 00     LDA #$0063
//   $BC:E700  22 27 FB BF  JSL $BF:FB27
//   $BC:E704  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE6F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE6F7_M0X0", 0xBCE6F7);

    KIT_BLOCK(0xBCE6F7, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x000C);                // $BC:E6F7  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);   // $BC:E6FA  STA $0F8D,X
    kit_lda16(cpu, 0x0063);                          // $BC:E6FD  LDA #$0063
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBCE700); // $BC:E700  JSL $BF:FB27

    KIT_BLOCK(0xBCE704, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE704);                               // $BC:E704  RTS
}
