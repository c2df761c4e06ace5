// Step size of the approach for an unsigned distance in A: below 16 the whole distance; otherwise
// distance >> 3, at least 8. X and Y unchanged.
//
// Bytes reconstructed from the routine's steps; the table the kind indexes at $B6:85BC follows the
// last RTS, up to the next label ($B6:85C0).
// free bytes: none
//
// precision: reconstructed
//
//   $B6:85AB  C9 10 00     CMP #$0010
//   $B6:85AE  90 0B        BCC $85BB
//   $B6:85B0  4A           LSR A
//   $B6:85B1  4A           LSR A
//   $B6:85B2  4A           LSR A
//   $B6:85B3  C9 08 00     CMP #$0008
//   $B6:85B6  B0 03        BCS $85BB
//   $B6:85B8  A9 08 00     LDA #$0008
//   $B6:85BB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B685AB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B685AB_M0X0", 0xB685AB);

    KIT_BLOCK(0xB685AB, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0010);                                       // $B6:85AB  CMP #$0010
    if (kit_branch(cpu, 0xB685AB, !cpu->flag_c)) goto block_85BB; // $B6:85AE  BCC $85BB

    KIT_BLOCK(0xB685B0, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0xC9, 0xB0}));
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:85B0  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:85B1  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:85B2  LSR A
    kit_cmp16(cpu, 0x0008);                                       // $B6:85B3  CMP #$0008
    if (kit_branch(cpu, 0xB685B0, cpu->flag_c)) goto block_85BB;  // $B6:85B6  BCS $85BB

    KIT_BLOCK(0xB685B8, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0008);                                       // $B6:85B8  LDA #$0008

block_85BB:
    KIT_BLOCK(0xB685BB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB685BB);                                            // $B6:85BB  RTS
}
