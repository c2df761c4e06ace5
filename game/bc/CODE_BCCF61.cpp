// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Reverses the running sprite's facing: bit 14 of $0C69,X toggled.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:CF61  BD 69 0C     LDA $0C69,X
//   $BC:CF64  49 00 40     EOR #$4000
//   $BC:CF67  9D 69 0C     STA $0C69,X
//   $BC:CF6A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCCF61_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCCF61_M0X0", 0xBCCF61);

    KIT_BLOCK(0xBCCF61, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCCF61, 0x0C69))); // $BC:CF61  LDA $0C69,X
    kit_eor16(cpu, 0x4000);                                              // $BC:CF64  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BC:CF67  STA $0C69,X
    KIT_RTS(0xBCCF6A);                                                   // $BC:CF6A  RTS
}
