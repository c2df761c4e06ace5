// Vertical step of a world-map sprite slot toward its target y (X = slot
// offset): DP $4C = the old y $0BC1,X; a zero Y speed $0EF1,X returns at once
// (A = Y = 0). Otherwise the speed, sign-extended (DP $6C, Y = 0 or $FFFF)
// and shifted left by 5 bits, is added to the 32-bit y {$0BC1,X, fraction
// $0E21,X}; the new y is compared unsigned with the target $0F8D,X: a
// negative speed stops when the new y is below it, a positive one when it is
// at or above it, and then the speed is cleared and the target taken as the
// new y (the fraction keeps the sum). Returns A = the stored y, X unchanged.
//
// Bytes reconstructed from the routine's steps; the direction test (CPY
// #$0000 on the sign word) and the branch layout of the target compare are
// this listing's own. The 32 bytes after the RTS, before $80:D0ED, are not
// fixed by the steps and are left unlisted.
// free bytes: $80:D08E-$D094 BEQ to the RTS, BPL over LDY #$FFFF (shortest)
// free bytes: $80:D0B2-$D0C2 CPY #$0000 for the direction, BNE/BCC/BRA/BCS to the two compares (shortest)
//
// precision: reconstructed
//
//   $80:D083  A0 00 00     LDY #$0000
//   $80:D086  BD C1 0B     LDA $0BC1,X
//   $80:D089  85 4C        STA $4C
//   $80:D08B  BD F1 0E     LDA $0EF1,X
//   $80:D08E  F0 3C        BEQ $D0CC
//   $80:D090  10 03        BPL $D095
//   $80:D092  A0 FF FF     LDY #$FFFF
//   $80:D095  84 6C        STY $6C
//   $80:D097  0A           ASL A
//   $80:D098  26 6C        ROL $6C
//   $80:D09A  0A           ASL A
//   $80:D09B  26 6C        ROL $6C
//   $80:D09D  0A           ASL A
//   $80:D09E  26 6C        ROL $6C
//   $80:D0A0  0A           ASL A
//   $80:D0A1  26 6C        ROL $6C
//   $80:D0A3  0A           ASL A
//   $80:D0A4  26 6C        ROL $6C
//   $80:D0A6  18           CLC
//   $80:D0A7  7D 21 0E     ADC $0E21,X
//   $80:D0AA  9D 21 0E     STA $0E21,X
//   $80:D0AD  BD C1 0B     LDA $0BC1,X
//   $80:D0B0  65 6C        ADC $6C
//   $80:D0B2  C0 00 00     CPY #$0000
//   $80:D0B5  D0 07        BNE $D0BE
//   $80:D0B7  DD 8D 0F     CMP $0F8D,X
//   $80:D0BA  90 0D        BCC $D0C9
//   $80:D0BC  80 05        BRA $D0C3
//   $80:D0BE  DD 8D 0F     CMP $0F8D,X
//   $80:D0C1  B0 06        BCS $D0C9
//   $80:D0C3  9E F1 0E     STZ $0EF1,X
//   $80:D0C6  BD 8D 0F     LDA $0F8D,X
//   $80:D0C9  9D C1 0B     STA $0BC1,X
//   $80:D0CC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80D083_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80D083_M0X0", 0x80D083);

    KIT_BLOCK(0x80D083, kit_cycles(kW16, kW16, {0xA0, 0xBD, 0x85, 0xBD, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:D083  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D083, 0x0BC1))); // $80:D086  LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D083, 0x4C), cpu->a);                // $80:D089  STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D083, 0x0EF1)));  // $80:D08B  LDA $0EF1,X
    if (kit_branch(cpu, 0x80D083, cpu->flag_z)) goto block_D0CC;         // $80:D08E  BEQ $D0CC

    KIT_BLOCK(0x80D090, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0x80D090, !cpu->flag_n)) goto block_D095;        // $80:D090  BPL $D095

    KIT_BLOCK(0x80D092, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0xFFFF);                                    // $80:D092  LDY #$FFFF

block_D095:
    KIT_BLOCK(0x80D095, kit_cycles(kW16, kW16, {0x84, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x18, 0x7D, 0x9D, 0xBD, 0x65, 0xC0, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D095, 0x6C), cpu->y);                // $80:D095  STY $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D097  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D095, 0x6C));             // $80:D098  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D09A  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D095, 0x6C));             // $80:D09B  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D09D  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D095, 0x6C));             // $80:D09E  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D0A0  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D095, 0x6C));             // $80:D0A1  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D0A3  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D095, 0x6C));             // $80:D0A4  ROL $6C
    kit_clc(cpu);                                                        // $80:D0A6  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D095, 0x0E21))); // $80:D0A7  ADC $0E21,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $80:D0AA  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D095, 0x0BC1))); // $80:D0AD  LDA $0BC1,X
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D095, 0x6C))); // $80:D0B0  ADC $6C
    kit_cpy16<kFlagZ>(cpu, 0x0000);                                      // $80:D0B2  CPY #$0000
    if (kit_branch(cpu, 0x80D095, !cpu->flag_z)) goto block_D0BE;        // $80:D0B5  BNE $D0BE

    KIT_BLOCK(0x80D0B7, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D0B7, 0x0F8D)));  // $80:D0B7  CMP $0F8D,X
    if (kit_branch(cpu, 0x80D0B7, !cpu->flag_c)) goto block_D0C9;        // $80:D0BA  BCC $D0C9

    KIT_BLOCK(0x80D0BC, kit_cycles(kW16, kW16, {0x80}));
    goto block_D0C3;                                                     // $80:D0BC  BRA $D0C3

block_D0BE:
    KIT_BLOCK(0x80D0BE, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D0BE, 0x0F8D)));  // $80:D0BE  CMP $0F8D,X
    if (kit_branch(cpu, 0x80D0BE, cpu->flag_c)) goto block_D0C9;         // $80:D0C1  BCS $D0C9

block_D0C3:
    KIT_BLOCK(0x80D0C3, kit_cycles(kW16, kW16, {0x9E, 0xBD}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $80:D0C3  STZ $0EF1,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D0C3, 0x0F8D)));  // $80:D0C6  LDA $0F8D,X

block_D0C9:
    KIT_BLOCK(0x80D0C9, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $80:D0C9  STA $0BC1,X

block_D0CC:
    KIT_BLOCK(0x80D0CC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D0CC);                                                   // $80:D0CC  RTS
}
