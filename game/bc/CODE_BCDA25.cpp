// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Sets bit 7 of the map flow flags $057D (the map frame routine's song cue).
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:DA2B RTS
//
// precision: reconstructed
//
//   $BC:DA25  A9 80 00     LDA #$0080
//   $BC:DA28  0C 7D 05     TSB $057D
//   $BC:DA2B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCDA25_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCDA25_M0X0", 0xBCDA25);

    KIT_BLOCK(0xBCDA25, kit_cycles(kW16, kW16, {0xA9, 0x0C, 0x60}));
    kit_lda16<kFlagN>(cpu, 0x0080);       // $BC:DA25  LDA #$0080
    kit_tsb16(cpu, kit_abs(cpu, 0x057D)); // $BC:DA28  TSB $057D
    KIT_RTS(0xBCDA2B);                    // $BC:DA2B  RTS
}
