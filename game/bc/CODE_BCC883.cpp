// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Frees the running sprite's slot: type, pose and current script cleared.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:C883  9E 45 0D     STZ $0D45,X
//   $BC:C886  9E E5 0A     STZ $0AE5,X
//   $BC:C889  9E 39 11     STZ $1139,X
//   $BC:C88C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCC883_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCC883_M0X0", 0xBCC883);

    KIT_BLOCK(0xBCC883, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0); // $BC:C883  STZ $0D45,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0); // $BC:C886  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0); // $BC:C889  STZ $1139,X
    KIT_RTS(0xBCC88C);                        // $BC:C88C  RTS
}
