// Zone test of bank_BE_92B4 (JSR): chooses one of the three EntranceZoneTable
// lists ($BE:93AB, $BE:9407, $BE:942D) by SceneMode and EntranceNumber (DP
// $4C = the list), and answers carry set when the current sprite moves with
// an x speed whose sign differs from bit 7 of its surface word and stands in
// the first box around its x position (x lower bound inclusive, upper
// exclusive, y at or below the threshold, judged by bit 15 of the
// differences). Lists are six-byte entries ended by a word with bit 15 set.
//
// Bytes reconstructed from the routine's steps; the known block addresses
// and cycle counts fix the instructions.
//
// extent: $BE:92FD-$93AA, the routine's stated addresses
// free bytes: $BE:933B JMP $939F, not BRA: the stated addresses fix its length (stated)
// free bytes: $BE:92FD $32 direct page, not absolute $0032 (shortest)
// free bytes: $BE:930C $BE:9348 $3E direct page, not absolute $003E (shortest)
// free bytes: $BE:9370 $BE:9383 $4C direct page, not absolute $004C (shortest)
// free bytes: $BE:9372 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BE:9341 $BE:9346 $BE:9388 BRA, not JMP (shortest)
// stated at: $BE:92FD block
// stated at: $BE:9304 block
// stated at: $BE:9309 block
// stated at: $BE:930C block
// stated at: $BE:9370 block
// stated at: $BE:939A block
// stated at: $BE:939F CLC
// stated at: $BE:93A0 RTS
// stated at: $BE:93A1 block
// stated at: $BE:93A9 SEC
// stated at: $BE:93AA RTS
//
// precision: reconstructed
//
//   $BE:92FD  A5 32        LDA $32  // cycles 9
//   $BE:92FF  C9 00 00     CMP #$0000
//   $BE:9302  F0 44        BEQ $9348
//   $BE:9304  C9 07 00     CMP #$0007  // cycles 5
//   $BE:9307  F0 03        BEQ $930C
//   $BE:9309  4C 9F 93     JMP $939F  // cycles 3
//   $BE:930C  A5 3E        LDA $3E
//   $BE:930E  C9 40 00     CMP #$0040
//   $BE:9311  F0 2B        BEQ $933E
//   $BE:9313  C9 44 00     CMP #$0044
//   $BE:9316  F0 26        BEQ $933E
//   $BE:9318  C9 8F 00     CMP #$008F
//   $BE:931B  F0 21        BEQ $933E
//   $BE:931D  C9 90 00     CMP #$0090
//   $BE:9320  F0 1C        BEQ $933E
//   $BE:9322  C9 91 00     CMP #$0091
//   $BE:9325  F0 17        BEQ $933E
//   $BE:9327  C9 41 00     CMP #$0041
//   $BE:932A  F0 17        BEQ $9343
//   $BE:932C  C9 45 00     CMP #$0045
//   $BE:932F  F0 12        BEQ $9343
//   $BE:9331  C9 92 00     CMP #$0092
//   $BE:9334  F0 0D        BEQ $9343
//   $BE:9336  C9 93 00     CMP #$0093
//   $BE:9339  F0 08        BEQ $9343
//   $BE:933B  4C 9F 93     JMP $939F
//   $BE:933E  A9 07 94     LDA #$9407
//   $BE:9341  80 2D        BRA $9370
//   $BE:9343  A9 2D 94     LDA #$942D
//   $BE:9346  80 28        BRA $9370
//   $BE:9348  A5 3E        LDA $3E  // cycles 9
//   $BE:934A  C9 0D 00     CMP #$000D
//   $BE:934D  F0 1E        BEQ $936D
//   $BE:934F  C9 1D 00     CMP #$001D
//   $BE:9352  F0 19        BEQ $936D
//   $BE:9354  C9 71 00     CMP #$0071
//   $BE:9357  F0 14        BEQ $936D
//   $BE:9359  C9 72 00     CMP #$0072
//   $BE:935C  F0 0F        BEQ $936D
//   $BE:935E  C9 73 00     CMP #$0073
//   $BE:9361  F0 0A        BEQ $936D
//   $BE:9363  C9 74 00     CMP #$0074
//   $BE:9366  F0 05        BEQ $936D
//   $BE:9368  C9 75 00     CMP #$0075
//   $BE:936B  D0 32        BNE $939F
//   $BE:936D  A9 AB 93     LDA #$93AB  // cycles 3
//   $BE:9370  85 4C        STA $4C  // cycles 17
//   $BE:9372  A4 82        LDY $82
//   $BE:9374  BB           TYX
//   $BE:9375  BD 89 0E     LDA $0E89,X
//   $BE:9378  F0 25        BEQ $939F
//   $BE:937A  BD 09 12     LDA $1209,X  // cycles 15
//   $BE:937D  EB           XBA
//   $BE:937E  5D 89 0E     EOR $0E89,X
//   $BE:9381  10 1C        BPL $939F
//   $BE:9383  A6 4C        LDX $4C  // cycles 12
//   $BE:9385  B9 19 0B     LDA $0B19,Y
//   $BE:9388  80 06        BRA $9390
//   $BE:938A  E8           INX
//   $BE:938B  E8           INX
//   $BE:938C  E8           INX
//   $BE:938D  E8           INX
//   $BE:938E  E8           INX
//   $BE:938F  E8           INX
//   $BE:9390  DD 02 00     CMP $0002,X  // cycles 7
//   $BE:9393  30 05        BMI $939A
//   $BE:9395  DD 04 00     CMP $0004,X  // cycles 7
//   $BE:9398  30 07        BMI $93A1
//   $BE:939A  3C 06 00     BIT $0006,X
//   $BE:939D  10 EB        BPL $938A
//   $BE:939F  18           CLC  // cycles 8
//   $BE:93A0  60           RTS
//   $BE:93A1  B9 C1 0B     LDA $0BC1,Y  // cycles 12
//   $BE:93A4  DD 00 00     CMP $0000,X
//   $BE:93A7  30 F6        BMI $939F
//   $BE:93A9  38           SEC  // cycles 8
//   $BE:93AA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE92FD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE92FD_M0X0", 0xBE92FD);

    KIT_BLOCK(0xBE92FD, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE92FD, 0x32))); // $BE:92FD  LDA $32
    kit_cmp16<kFlagZ>(cpu, 0x0000);                                      // $BE:92FF  CMP #$0000
    if (kit_branch(cpu, 0xBE92FD, cpu->flag_z)) goto block_9348;         // $BE:9302  BEQ $9348

    KIT_BLOCK(0xBE9304, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0007);                                              // $BE:9304  CMP #$0007
    if (kit_branch(cpu, 0xBE9304, cpu->flag_z)) goto block_930C;         // $BE:9307  BEQ $930C

    KIT_BLOCK(0xBE9309, kit_cycles(kW16, kW16, {0x4C}));
    goto block_939F;                                                     // $BE:9309  JMP $939F

block_930C:
    KIT_BLOCK(0xBE930C, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE930C, 0x3E))); // $BE:930C  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0040);                             // $BE:930E  CMP #$0040
    if (kit_branch(cpu, 0xBE930C, cpu->flag_z)) goto block_933E;         // $BE:9311  BEQ $933E

    KIT_BLOCK(0xBE9313, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0044);                             // $BE:9313  CMP #$0044
    if (kit_branch(cpu, 0xBE9313, cpu->flag_z)) goto block_933E;         // $BE:9316  BEQ $933E

    KIT_BLOCK(0xBE9318, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x008F);                             // $BE:9318  CMP #$008F
    if (kit_branch(cpu, 0xBE9318, cpu->flag_z)) goto block_933E;         // $BE:931B  BEQ $933E

    KIT_BLOCK(0xBE931D, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0090);                             // $BE:931D  CMP #$0090
    if (kit_branch(cpu, 0xBE931D, cpu->flag_z)) goto block_933E;         // $BE:9320  BEQ $933E

    KIT_BLOCK(0xBE9322, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0091);                             // $BE:9322  CMP #$0091
    if (kit_branch(cpu, 0xBE9322, cpu->flag_z)) goto block_933E;         // $BE:9325  BEQ $933E

    KIT_BLOCK(0xBE9327, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0041);                             // $BE:9327  CMP #$0041
    if (kit_branch(cpu, 0xBE9327, cpu->flag_z)) goto block_9343;         // $BE:932A  BEQ $9343

    KIT_BLOCK(0xBE932C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0045);                             // $BE:932C  CMP #$0045
    if (kit_branch(cpu, 0xBE932C, cpu->flag_z)) goto block_9343;         // $BE:932F  BEQ $9343

    KIT_BLOCK(0xBE9331, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0092);                             // $BE:9331  CMP #$0092
    if (kit_branch(cpu, 0xBE9331, cpu->flag_z)) goto block_9343;         // $BE:9334  BEQ $9343

    KIT_BLOCK(0xBE9336, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0093);                                              // $BE:9336  CMP #$0093
    if (kit_branch(cpu, 0xBE9336, cpu->flag_z)) goto block_9343;         // $BE:9339  BEQ $9343

    KIT_BLOCK(0xBE933B, kit_cycles(kW16, kW16, {0x4C}));
    goto block_939F;                                                     // $BE:933B  JMP $939F

block_933E:
    KIT_BLOCK(0xBE933E, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x9407);                                              // $BE:933E  LDA #$9407
    goto block_9370;                                                     // $BE:9341  BRA $9370

block_9343:
    KIT_BLOCK(0xBE9343, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x942D);                                              // $BE:9343  LDA #$942D
    goto block_9370;                                                     // $BE:9346  BRA $9370

block_9348:
    KIT_BLOCK(0xBE9348, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9348, 0x3E))); // $BE:9348  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000D);                             // $BE:934A  CMP #$000D
    if (kit_branch(cpu, 0xBE9348, cpu->flag_z)) goto block_936D;         // $BE:934D  BEQ $936D

    KIT_BLOCK(0xBE934F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x001D);                             // $BE:934F  CMP #$001D
    if (kit_branch(cpu, 0xBE934F, cpu->flag_z)) goto block_936D;         // $BE:9352  BEQ $936D

    KIT_BLOCK(0xBE9354, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0071);                             // $BE:9354  CMP #$0071
    if (kit_branch(cpu, 0xBE9354, cpu->flag_z)) goto block_936D;         // $BE:9357  BEQ $936D

    KIT_BLOCK(0xBE9359, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0072);                             // $BE:9359  CMP #$0072
    if (kit_branch(cpu, 0xBE9359, cpu->flag_z)) goto block_936D;         // $BE:935C  BEQ $936D

    KIT_BLOCK(0xBE935E, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0073);                             // $BE:935E  CMP #$0073
    if (kit_branch(cpu, 0xBE935E, cpu->flag_z)) goto block_936D;         // $BE:9361  BEQ $936D

    KIT_BLOCK(0xBE9363, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0074);                             // $BE:9363  CMP #$0074
    if (kit_branch(cpu, 0xBE9363, cpu->flag_z)) goto block_936D;         // $BE:9366  BEQ $936D

    KIT_BLOCK(0xBE9368, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0075);                                              // $BE:9368  CMP #$0075
    if (kit_branch(cpu, 0xBE9368, !cpu->flag_z)) goto block_939F;        // $BE:936B  BNE $939F

block_936D:
    KIT_BLOCK(0xBE936D, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x93AB);                                    // $BE:936D  LDA #$93AB

block_9370:
    KIT_BLOCK(0xBE9370, kit_cycles(kW16, kW16, {0x85, 0xA4, 0xBB, 0xBD, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE9370, 0x4C), cpu->a);                // $BE:9370  STA $4C
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9370, 0x82))); // $BE:9372  LDY $82
    kit_tyx16<kNoFlags>(cpu);                                            // $BE:9374  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9370, 0x0E89)));  // $BE:9375  LDA $0E89,X
    if (kit_branch(cpu, 0xBE9370, cpu->flag_z)) goto block_939F;         // $BE:9378  BEQ $939F

    KIT_BLOCK(0xBE937A, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x5D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE937A, 0x1209))); // $BE:937A  LDA $1209,X
    kit_xba<kNoFlags>(cpu);                                              // $BE:937D  XBA
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE937A, 0x0E89)));  // $BE:937E  EOR $0E89,X
    if (kit_branch(cpu, 0xBE937A, !cpu->flag_n)) goto block_939F;        // $BE:9381  BPL $939F

    KIT_BLOCK(0xBE9383, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x80}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9383, 0x4C))); // $BE:9383  LDX $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9383, 0x0B19)));  // $BE:9385  LDA $0B19,Y
    goto block_9390;                                                     // $BE:9388  BRA $9390

block_938A:
    KIT_BLOCK(0xBE938A, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_inx16<kNoFlags>(cpu);                                            // $BE:938A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BE:938B  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BE:938C  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BE:938D  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BE:938E  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BE:938F  INX

block_9390:
    KIT_BLOCK(0xBE9390, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9390, 0x0002))); // $BE:9390  CMP $0002,X
    if (kit_branch(cpu, 0xBE9390, cpu->flag_n)) goto block_939A;         // $BE:9393  BMI $939A

    KIT_BLOCK(0xBE9395, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9395, 0x0004))); // $BE:9395  CMP $0004,X
    if (kit_branch(cpu, 0xBE9395, cpu->flag_n)) goto block_93A1;         // $BE:9398  BMI $93A1

block_939A:
    KIT_BLOCK(0xBE939A, kit_cycles(kW16, kW16, {0x3C, 0x10}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE939A, 0x0006)));  // $BE:939A  BIT $0006,X
    if (kit_branch(cpu, 0xBE939A, !cpu->flag_n)) goto block_938A;        // $BE:939D  BPL $938A

block_939F:
    KIT_BLOCK(0xBE939F, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BE:939F  CLC
    KIT_RTS(0xBE93A0);                                                   // $BE:93A0  RTS

block_93A1:
    KIT_BLOCK(0xBE93A1, kit_cycles(kW16, kW16, {0xB9, 0xDD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE93A1, 0x0BC1))); // $BE:93A1  LDA $0BC1,Y
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE93A1, 0x0000))); // $BE:93A4  CMP $0000,X
    if (kit_branch(cpu, 0xBE93A1, cpu->flag_n)) goto block_939F;         // $BE:93A7  BMI $939F

    KIT_BLOCK(0xBE93A9, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BE:93A9  SEC
    KIT_RTS(0xBE93AA);                                                   // $BE:93AA  RTS
}
