// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Recasts the running sprite as type $14 with y velocity $2600.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:CF6B  A9 14 00     LDA #$0014
//   $BC:CF6E  9D 45 0D     STA $0D45,X
//   $BC:CF71  A9 00 26     LDA #$2600
//   $BC:CF74  9D F1 0E     STA $0EF1,X
//   $BC:CF77  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCCF6B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCCF6B_M0X0", 0xBCCF6B);

    KIT_BLOCK(0xBCCF6B, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0014);              // $BC:CF6B  LDA #$0014
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a); // $BC:CF6E  STA $0D45,X
    kit_lda16(cpu, 0x2600);                        // $BC:CF71  LDA #$2600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BC:CF74  STA $0EF1,X
    KIT_RTS(0xBCCF77);                             // $BC:CF77  RTS
}
