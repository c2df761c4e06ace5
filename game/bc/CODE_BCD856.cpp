// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Slot 0's requested script $0032 becomes $0028; any other is kept.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:D85E block
// stated at: $BC:D864 RTS
//
// precision: reconstructed
//
//   $BC:D856  AD 05 11     LDA $1105
//   $BC:D859  C9 32 00     CMP #$0032
//   $BC:D85C  D0 06        BNE $D864
//   $BC:D85E  A9 28 00     LDA #$0028
//   $BC:D861  8D 05 11     STA $1105
//   $BC:D864  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCD856_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCD856_M0X0", 0xBCD856);

    KIT_BLOCK(0xBCD856, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1105))); // $BC:D856  LDA $1105
    kit_cmp16(cpu, 0x0032);                                        // $BC:D859  CMP #$0032
    if (kit_branch(cpu, 0xBCD856, !cpu->flag_z)) goto block_D864;  // $BC:D85C  BNE $D864

    KIT_BLOCK(0xBCD85E, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0028);                                        // $BC:D85E  LDA #$0028
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                   // $BC:D861  STA $1105

block_D864:
    KIT_BLOCK(0xBCD864, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCD864);                                             // $BC:D864  RTS
}
