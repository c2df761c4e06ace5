// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Launch: y velocity $0300, deceleration $0010, sound $13.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:E9AA  A9 00 03     LDA #$0300
//   $BC:E9AD  9D F1 0E     STA $0EF1,X
//   $BC:E9B0  A9 10 00     LDA #$0010
//   $BC:E9B3  9D 8D 0F     STA $0F8D,X
//   $BC:E9B6  A9 13 00     LDA #$0013
//   $BC:E9B9  22 09 FB BF  JSL $BF:FB09
//   $BC:E9BD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE9AA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE9AA_M0X0", 0xBCE9AA);

    KIT_BLOCK(0xBCE9AA, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0300);              // $BC:E9AA  LDA #$0300
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BC:E9AD  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0010);              // $BC:E9B0  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a); // $BC:E9B3  STA $0F8D,X
    kit_lda16(cpu, 0x0013);                        // $BC:E9B6  LDA #$0013
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCE9B9);    // $BC:E9B9  JSL $BF:FB09

    KIT_BLOCK(0xBCE9BD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE9BD);                             // $BC:E9BD  RTS
}
