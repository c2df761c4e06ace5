// One band of the vertical rope (X = its offset in the table at $B6:9365,
// Y = the hero): carry set when low - y is negative and high - y is not
// (low < y <= high by the sign of the wrapped differences).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:FCA7 block
// stated at: $B6:FCB0 block
// stated at: $B6:FCB2 block
//
// precision: reconstructed
//
//   $B6:FC9E  BF 65 93 B6  LDA $B6:9365,X
//   $B6:FCA2  D9 C1 0B     CMP $0BC1,Y
//   $B6:FCA5  10 0B        BPL $FCB2
//   $B6:FCA7  BF 67 93 B6  LDA $B6:9367,X
//   $B6:FCAB  D9 C1 0B     CMP $0BC1,Y
//   $B6:FCAE  30 02        BMI $FCB2
//   $B6:FCB0  38           SEC
//   $B6:FCB1  60           RTS
//   $B6:FCB2  18           CLC
//   $B6:FCB3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FC9E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FC9E_M0X0", 0xB6FC9E);

    KIT_BLOCK(0xB6FC9E, kit_cycles(kW16, kW16, {0xBF, 0xD9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB69365)));  // $B6:FC9E  LDA $B6:9365,X
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FC9E, 0x0BC1))); // $B6:FCA2  CMP $0BC1,Y
    if (kit_branch(cpu, 0xB6FC9E, !cpu->flag_n)) goto block_FCB2;        // $B6:FCA5  BPL $FCB2

    KIT_BLOCK(0xB6FCA7, kit_cycles(kW16, kW16, {0xBF, 0xD9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB69367)));  // $B6:FCA7  LDA $B6:9367,X
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FCA7, 0x0BC1))); // $B6:FCAB  CMP $0BC1,Y
    if (kit_branch(cpu, 0xB6FCA7, cpu->flag_n)) goto block_FCB2;         // $B6:FCAE  BMI $FCB2

    KIT_BLOCK(0xB6FCB0, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:FCB0  SEC
    KIT_RTS(0xB6FCB1);                                                   // $B6:FCB1  RTS

block_FCB2:
    KIT_BLOCK(0xB6FCB2, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:FCB2  CLC
    KIT_RTS(0xB6FCB3);                                                   // $B6:FCB3  RTS
}
