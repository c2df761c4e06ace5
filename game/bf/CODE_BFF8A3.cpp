// The leg mover's leg-end test: the axis is the y axis when the x speed is
// 0, else the x axis; the distance is |position - leg start $1375| and the
// leg is complete (carry set) when bit 15 of distance - leg length $13E9 is
// clear (a distance equal to the length completes it); carry clear
// otherwise. Leaves X = slot offset, A = the distance.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F8A3-$F8C4, up to the next label CODE_BFF8C5
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F8A3  A6 82        LDX $82
//   $BF:F8A5  BD 89 0E     LDA $0E89,X
//   $BF:F8A8  D0 05        BNE $F8AF
//   $BF:F8AA  BD C1 0B     LDA $0BC1,X
//   $BF:F8AD  80 03        BRA $F8B2
//   $BF:F8AF  BD 19 0B     LDA $0B19,X
//   $BF:F8B2  38           SEC
//   $BF:F8B3  FD 75 13     SBC $1375,X
//   $BF:F8B6  10 04        BPL $F8BC
//   $BF:F8B8  49 FF FF     EOR #$FFFF
//   $BF:F8BB  1A           INC A
//   $BF:F8BC  DD E9 13     CMP $13E9,X
//   $BF:F8BF  10 02        BPL $F8C3
//   $BF:F8C1  18           CLC
//   $BF:F8C2  60           RTS
//   $BF:F8C3  38           SEC
//   $BF:F8C4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF8A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF8A3_M0X0", 0xBFF8A3);

    KIT_BLOCK(0xBFF8A3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF8A3, 0x82))); // $BF:F8A3  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF8A3, 0x0E89))); // $BF:F8A5  LDA $0E89,X
    if (kit_branch(cpu, 0xBFF8A3, !cpu->flag_z)) goto block_F8AF;        // $BF:F8A8  BNE $F8AF

    KIT_BLOCK(0xBFF8AA, kit_cycles(kW16, kW16, {0xBD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF8AA, 0x0BC1)));  // $BF:F8AA  LDA $0BC1,X
    goto block_F8B2;                                                     // $BF:F8AD  BRA $F8B2

block_F8AF:
    KIT_BLOCK(0xBFF8AF, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF8AF, 0x0B19))); // $BF:F8AF  LDA $0B19,X

block_F8B2:
    KIT_BLOCK(0xBFF8B2, kit_cycles(kW16, kW16, {0x38, 0xFD, 0x10}));
    kit_sec(cpu);                                                        // $BF:F8B2  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF8B2, 0x1375))); // $BF:F8B3  SBC $1375,X
    if (kit_branch(cpu, 0xBFF8B2, !cpu->flag_n)) goto block_F8BC;        // $BF:F8B6  BPL $F8BC

    KIT_BLOCK(0xBFF8B8, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F8B8  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F8BB  INC A

block_F8BC:
    KIT_BLOCK(0xBFF8BC, kit_cycles(kW16, kW16, {0xDD, 0x10}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF8BC, 0x13E9))); // $BF:F8BC  CMP $13E9,X
    if (kit_branch(cpu, 0xBFF8BC, !cpu->flag_n)) goto block_F8C3;        // $BF:F8BF  BPL $F8C3

    KIT_BLOCK(0xBFF8C1, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:F8C1  CLC
    KIT_RTS(0xBFF8C2);                                                   // $BF:F8C2  RTS

block_F8C3:
    KIT_BLOCK(0xBFF8C3, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:F8C3  SEC
    KIT_RTS(0xBFF8C4);                                                   // $BF:F8C4  RTS
}
