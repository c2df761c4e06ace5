// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Stops the running sprite's horizontal motion: x velocity $0E89,X = 0.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// stated at: $BC:C457 RTS
//
// precision: reconstructed
//
//   $BC:C454  9E 89 0E     STZ $0E89,X
//   $BC:C457  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCC454_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCC454_M0X0", 0xBCC454);

    KIT_BLOCK(0xBCC454, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0); // $BC:C454  STZ $0E89,X
    KIT_RTS(0xBCC457);                        // $BC:C457  RTS
}
