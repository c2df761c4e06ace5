// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Top of a rise: while the y velocity is negative, y velocity, deceleration
// and entry timer are cleared.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:E718 block
// stated at: $BC:E721 RTS
//
// precision: reconstructed
//
//   $BC:E713  BD F1 0E     LDA $0EF1,X
//   $BC:E716  10 09        BPL $E721
//   $BC:E718  9E F1 0E     STZ $0EF1,X
//   $BC:E71B  9E 8D 0F     STZ $0F8D,X
//   $BC:E71E  9E D1 10     STZ $10D1,X
//   $BC:E721  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE713_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE713_M0X0", 0xBCE713);

    KIT_BLOCK(0xBCE713, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCE713, 0x0EF1))); // $BC:E713  LDA $0EF1,X
    if (kit_branch(cpu, 0xBCE713, !cpu->flag_n)) goto block_E721;       // $BC:E716  BPL $E721

    KIT_BLOCK(0xBCE718, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                           // $BC:E718  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                           // $BC:E71B  STZ $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), 0);                           // $BC:E71E  STZ $10D1,X

block_E721:
    KIT_BLOCK(0xBCE721, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE721);                                                  // $BC:E721  RTS
}
