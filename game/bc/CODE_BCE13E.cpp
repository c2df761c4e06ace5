// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Vertical deceleration of the running sprite: $0F8D,X = $00C0.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:E144 RTS
//
// precision: reconstructed
//
//   $BC:E13E  A9 C0 00     LDA #$00C0
//   $BC:E141  9D 8D 0F     STA $0F8D,X
//   $BC:E144  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE13E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE13E_M0X0", 0xBCE13E);

    KIT_BLOCK(0xBCE13E, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x00C0);                        // $BC:E13E  LDA #$00C0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a); // $BC:E141  STA $0F8D,X
    KIT_RTS(0xBCE144);                             // $BC:E144  RTS
}
