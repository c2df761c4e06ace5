// Shared graphics sets: list 21 when bit 10 of LevelFlags is clear, else the
// list CODE_B9909E picks by EntranceNumber; CODE_B99076 then sends it and the
// fixed lists.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: none
// extent: $B9:906B-$9075, the routine's stated addresses, up to the next label CODE_B99076
// stated at: $B9:9073 block
//
// precision: reconstructed
//
//   $B9:906B  AD 15 1E     LDA $1E15
//   $B9:906E  29 00 04     AND #$0400
//   $B9:9071  D0 2B        BNE $909E
//   $B9:9073  A9 15 00     LDA #$0015
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9906B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9906B_M0X0", 0xB9906B);

    KIT_BLOCK(0xB9906B, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $B9:906B  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $B9:906E  AND #$0400
    if (kit_branch(cpu, 0xB9906B, !cpu->flag_z)) KIT_JMP(lbl::CODE_B9909E, 0xB99071); // $B9:9071  BNE $909E

    KIT_BLOCK(0xB99073, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0015);                                              // $B9:9073  LDA #$0015
    KIT_JMP(lbl::CODE_B99076, 0xB99073);                                 // falls into $B9:9076
}
