// Search for a free bubble element from offset X: an element whose
// BubbleTile ($7F:36B5 + X, a long read, so DB does not matter) is 0 ends
// the search with Z set (A = 0); otherwise X += 2 while X < $23; the search
// ends at X = $24 with Z clear when none is free. The element at the start
// is tested before the bound. Y is not touched.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_B88708 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B8:86FA  BF B5 36 7F  LDA $7F:36B5,X
//   $B8:86FE  F0 07        BEQ $8707
//   $B8:8700  E8           INX
//   $B8:8701  E8           INX
//   $B8:8702  E0 23 00     CPX #$0023
//   $B8:8705  90 F3        BCC $86FA
//   $B8:8707  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B886FA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B886FA_M0X0", 0xB886FA);

block_86FA:
    KIT_BLOCK(0xB886FA, kit_cycles(kW16, kW16, {0xBF, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F36B5)));     // $B8:86FA  LDA $7F:36B5,X
    if (kit_branch(cpu, 0xB886FA, cpu->flag_z)) goto block_8707;  // $B8:86FE  BEQ $8707

    KIT_BLOCK(0xB88700, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                     // $B8:8700  INX
    kit_inx16<kNoFlags>(cpu);                                     // $B8:8701  INX
    kit_cpx16(cpu, 0x0023);                                       // $B8:8702  CPX #$0023
    if (kit_branch(cpu, 0xB88700, !cpu->flag_c)) goto block_86FA; // $B8:8705  BCC $86FA

block_8707:
    KIT_BLOCK(0xB88707, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB88707);                                            // $B8:8707  RTS
}
