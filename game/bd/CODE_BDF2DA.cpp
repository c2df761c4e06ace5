// Sprite palette release (A = attribute word): the entry its palette field
// selects loses a holder and is freed (id 0) when the count reaches 0 or goes
// negative. Returns X = A = the entry offset.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F2DA-$F2EA the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F2DA  EB           XBA
//   $BD:F2DB  29 0E 00     AND #$000E
//   $BD:F2DE  AA           TAX
//   $BD:F2DF  DE E3 1A     DEC $1AE3,X
//   $BD:F2E2  F0 02        BEQ $F2E6
//   $BD:F2E4  10 03        BPL $F2E9
//   $BD:F2E6  9E D3 1A     STZ $1AD3,X
//   $BD:F2E9  8A           TXA
//   $BD:F2EA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF2DA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF2DA_M0X0", 0xBDF2DA);

    KIT_BLOCK(0xBDF2DA, kit_cycles(kW16, kW16, {0xEB, 0x29, 0xAA, 0xDE, 0xF0}));
    kit_xba<kNoFlags>(cpu);                                       // $BD:F2DA  XBA
    kit_and16<kNoFlags>(cpu, 0x000E);                             // $BD:F2DB  AND #$000E
    kit_tax16<kNoFlags>(cpu);                                     // $BD:F2DE  TAX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1AE3));                       // $BD:F2DF  DEC $1AE3,X
    if (kit_branch(cpu, 0xBDF2DA, cpu->flag_z)) goto block_F2E6;  // $BD:F2E2  BEQ $F2E6

    KIT_BLOCK(0xBDF2E4, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBDF2E4, !cpu->flag_n)) goto block_F2E9; // $BD:F2E4  BPL $F2E9

block_F2E6:
    KIT_BLOCK(0xBDF2E6, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1AD3), 0);                     // $BD:F2E6  STZ $1AD3,X

block_F2E9:
    KIT_BLOCK(0xBDF2E9, kit_cycles(kW16, kW16, {0x8A, 0x60}));
    kit_txa16(cpu);                                               // $BD:F2E9  TXA
    KIT_RTS(0xBDF2EA);                                            // $BD:F2EA  RTS
}
