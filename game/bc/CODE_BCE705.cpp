// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Slot $10 becomes a falling object (type $0C); sound $59.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:E705  A9 0C 00     LDA #$000C
//   $BC:E708  8D 55 0D     STA $0D55
//   $BC:E70B  A9 59 00     LDA #$0059
//   $BC:E70E  22 09 FB BF  JSL $BF:FB09
//   $BC:E712  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE705_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE705_M0X0", 0xBCE705);

    KIT_BLOCK(0xBCE705, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x000C);            // $BC:E705  LDA #$000C
    kit_wr16(cpu, kit_abs(cpu, 0x0D55), cpu->a); // $BC:E708  STA $0D55
    kit_lda16(cpu, 0x0059);                      // $BC:E70B  LDA #$0059
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCE70E);  // $BC:E70E  JSL $BF:FB09

    KIT_BLOCK(0xBCE712, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE712);                           // $BC:E712  RTS
}
