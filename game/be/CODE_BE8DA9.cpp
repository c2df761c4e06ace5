// Follow-up hero animation (per-frame routine): a $13E9,X not 0 whose sign
// agrees with the facing (((NOT ($0C69,X << 1)) EOR $13E9,X) negative)
// starts $5F; otherwise the Y target speed $0F8D,X: 0 nothing, negative $5D,
// positive $5C (Player_SetAnimation, long calls). Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8DC7-$8DCD BPL / LDA #$005D / BRA to the shared long call (shortest)
//
// precision: reconstructed
//
//   $BE:8DA9  BD E9 13     LDA $13E9,X
//   $BE:8DAC  F0 14        BEQ $8DC2
//   $BE:8DAE  BD 69 0C     LDA $0C69,X
//   $BE:8DB1  0A           ASL A
//   $BE:8DB2  49 FF FF     EOR #$FFFF
//   $BE:8DB5  5D E9 13     EOR $13E9,X
//   $BE:8DB8  10 08        BPL $8DC2
//   $BE:8DBA  A9 5F 00     LDA #$005F
//   $BE:8DBD  22 A4 80 BE  JSL $BE:80A4
//   $BE:8DC1  6B           RTL
//   $BE:8DC2  BD 8D 0F     LDA $0F8D,X
//   $BE:8DC5  F0 0E        BEQ $8DD5
//   $BE:8DC7  10 05        BPL $8DCE
//   $BE:8DC9  A9 5D 00     LDA #$005D
//   $BE:8DCC  80 03        BRA $8DD1
//   $BE:8DCE  A9 5C 00     LDA #$005C
//   $BE:8DD1  22 A4 80 BE  JSL $BE:80A4
//   $BE:8DD5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8DA9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8DA9_M0X0", 0xBE8DA9);

    KIT_BLOCK(0xBE8DA9, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8DA9, 0x13E9))); // $BE:8DA9  LDA $13E9,X
    if (kit_branch(cpu, 0xBE8DA9, cpu->flag_z)) goto block_8DC2;         // $BE:8DAC  BEQ $8DC2

    KIT_BLOCK(0xBE8DAE, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x49, 0x5D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8DAE, 0x0C69))); // $BE:8DAE  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:8DB1  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:8DB2  EOR #$FFFF
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8DAE, 0x13E9))); // $BE:8DB5  EOR $13E9,X
    if (kit_branch(cpu, 0xBE8DAE, !cpu->flag_n)) goto block_8DC2;        // $BE:8DB8  BPL $8DC2

    KIT_BLOCK(0xBE8DBA, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x005F);                                              // $BE:8DBA  LDA #$005F
    KIT_JSL(lbl::Player_SetAnimation, 0xBE8DBD);                         // $BE:8DBD  JSL $BE:80A4

    KIT_BLOCK(0xBE8DC1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8DC1);                                                   // $BE:8DC1  RTL

block_8DC2:
    KIT_BLOCK(0xBE8DC2, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8DC2, 0x0F8D)));  // $BE:8DC2  LDA $0F8D,X
    if (kit_branch(cpu, 0xBE8DC2, cpu->flag_z)) goto block_8DD5;         // $BE:8DC5  BEQ $8DD5

    KIT_BLOCK(0xBE8DC7, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBE8DC7, !cpu->flag_n)) goto block_8DCE;        // $BE:8DC7  BPL $8DCE

    KIT_BLOCK(0xBE8DC9, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x005D);                                              // $BE:8DC9  LDA #$005D
    goto block_8DD1;                                                     // $BE:8DCC  BRA $8DD1

block_8DCE:
    KIT_BLOCK(0xBE8DCE, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x005C);                                              // $BE:8DCE  LDA #$005C

block_8DD1:
    KIT_BLOCK(0xBE8DD1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0xBE8DD1);                         // $BE:8DD1  JSL $BE:80A4

block_8DD5:
    KIT_BLOCK(0xBE8DD5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8DD5);                                                   // $BE:8DD5  RTL
}
