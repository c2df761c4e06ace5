// Sector ($0000..$F000 in steps of $1000) of the current sprite (dp $82) as
// seen from the other one (dp $88), growing from +dy towards +dx, -dy and
// -dx: dx and dy as for CODE_BFDAEC (left in dp $76 and dp $78), the quadrant
// from their signs, then at most two comparisons of one difference (negated,
// halved by LSR or by CMP #$8000; ROR keeping the sign, or doubled) against
// dy. No table, multiplication or division; every test is the sign of the
// 16-bit difference.
// extent: $BF:DB51-$DC03, the routine's stated addresses
// stated at: $BF:DB51 LDY
// stated at: $BF:DB60 LDA
// stated at: $BF:DB6B LDA
// stated at: $BF:DB71 LSR
// stated at: $BF:DB7E ASL
// stated at: $BF:DB8B LDA
// stated at: $BF:DB95 ASL
// stated at: $BF:DBA2 CMP
// stated at: $BF:DBB2 LDA
// stated at: $BF:DBBD LDA
// stated at: $BF:DBC7 LSR
// stated at: $BF:DBD4 ASL
// stated at: $BF:DBE1 LDA
// stated at: $BF:DBE7 ASL
// stated at: $BF:DBF4 CMP
//
// precision: instruction
//
//   $BF:DB51  A4 88        LDY $88
//   $BF:DB53  A6 82        LDX $82
//   $BF:DB55  BD 19 0B     LDA $0B19,X
//   $BF:DB58  38           SEC
//   $BF:DB59  F9 19 0B     SBC $0B19,Y
//   $BF:DB5C  85 76        STA $76
//   $BF:DB5E  30 52        BMI $DBB2
//   $BF:DB60  BD C1 0B     LDA $0BC1,X
//   $BF:DB63  38           SEC
//   $BF:DB64  F9 C1 0B     SBC $0BC1,Y
//   $BF:DB67  85 78        STA $78
//   $BF:DB69  30 20        BMI $DB8B
//   $BF:DB6B  A5 76        LDA $76
//   $BF:DB6D  C5 78        CMP $78
//   $BF:DB6F  30 0D        BMI $DB7E
//   $BF:DB71  4A           LSR A
//   $BF:DB72  C5 78        CMP $78
//   $BF:DB74  30 04        BMI $DB7A
//   $BF:DB76  A9 00 30     LDA #$3000
//   $BF:DB79  60           RTS
//   $BF:DB7A  A9 00 20     LDA #$2000
//   $BF:DB7D  60           RTS
//   $BF:DB7E  0A           ASL A
//   $BF:DB7F  C5 78        CMP $78
//   $BF:DB81  30 04        BMI $DB87
//   $BF:DB83  A9 00 10     LDA #$1000
//   $BF:DB86  60           RTS
//   $BF:DB87  A9 00 00     LDA #$0000
//   $BF:DB8A  60           RTS
//   $BF:DB8B  A5 76        LDA $76
//   $BF:DB8D  49 FF FF     EOR #$FFFF
//   $BF:DB90  1A           INC A
//   $BF:DB91  C5 78        CMP $78
//   $BF:DB93  30 0D        BMI $DBA2
//   $BF:DB95  0A           ASL A
//   $BF:DB96  C5 78        CMP $78
//   $BF:DB98  30 04        BMI $DB9E
//   $BF:DB9A  A9 00 70     LDA #$7000
//   $BF:DB9D  60           RTS
//   $BF:DB9E  A9 00 60     LDA #$6000
//   $BF:DBA1  60           RTS
//   $BF:DBA2  C9 00 80     CMP #$8000
//   $BF:DBA5  6A           ROR A
//   $BF:DBA6  C5 78        CMP $78
//   $BF:DBA8  30 04        BMI $DBAE
//   $BF:DBAA  A9 00 50     LDA #$5000
//   $BF:DBAD  60           RTS
//   $BF:DBAE  A9 00 40     LDA #$4000
//   $BF:DBB1  60           RTS
//   $BF:DBB2  BD C1 0B     LDA $0BC1,X
//   $BF:DBB5  38           SEC
//   $BF:DBB6  F9 C1 0B     SBC $0BC1,Y
//   $BF:DBB9  85 78        STA $78
//   $BF:DBBB  30 24        BMI $DBE1
//   $BF:DBBD  A5 76        LDA $76
//   $BF:DBBF  49 FF FF     EOR #$FFFF
//   $BF:DBC2  1A           INC A
//   $BF:DBC3  C5 78        CMP $78
//   $BF:DBC5  30 0D        BMI $DBD4
//   $BF:DBC7  4A           LSR A
//   $BF:DBC8  C5 78        CMP $78
//   $BF:DBCA  30 04        BMI $DBD0
//   $BF:DBCC  A9 00 C0     LDA #$C000
//   $BF:DBCF  60           RTS
//   $BF:DBD0  A9 00 D0     LDA #$D000
//   $BF:DBD3  60           RTS
//   $BF:DBD4  0A           ASL A
//   $BF:DBD5  C5 78        CMP $78
//   $BF:DBD7  30 04        BMI $DBDD
//   $BF:DBD9  A9 00 E0     LDA #$E000
//   $BF:DBDC  60           RTS
//   $BF:DBDD  A9 00 F0     LDA #$F000
//   $BF:DBE0  60           RTS
//   $BF:DBE1  A5 76        LDA $76
//   $BF:DBE3  C5 78        CMP $78
//   $BF:DBE5  30 0D        BMI $DBF4
//   $BF:DBE7  0A           ASL A
//   $BF:DBE8  C5 78        CMP $78
//   $BF:DBEA  30 04        BMI $DBF0
//   $BF:DBEC  A9 00 80     LDA #$8000
//   $BF:DBEF  60           RTS
//   $BF:DBF0  A9 00 90     LDA #$9000
//   $BF:DBF3  60           RTS
//   $BF:DBF4  C9 00 80     CMP #$8000
//   $BF:DBF7  6A           ROR A
//   $BF:DBF8  C5 78        CMP $78
//   $BF:DBFA  30 04        BMI $DC00
//   $BF:DBFC  A9 00 A0     LDA #$A000
//   $BF:DBFF  60           RTS
//   $BF:DC00  A9 00 B0     LDA #$B000
//   $BF:DC03  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDB51_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDB51_M0X0", 0xBFDB51);

    KIT_BLOCK(0xBFDB51, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xBD, 0x38, 0xF9, 0x85, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB51, 0x88))); // $BF:DB51  LDY $88
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB51, 0x82))); // $BF:DB53  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDB51, 0x0B19))); // $BF:DB55  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:DB58  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDB51, 0x0B19))); // $BF:DB59  SBC $0B19,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDB51, 0x76), cpu->a);                // $BF:DB5C  STA $76
    if (kit_branch(cpu, 0xBFDB51, cpu->flag_n)) goto block_DBB2;         // $BF:DB5E  BMI $DBB2

    KIT_BLOCK(0xBFDB60, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDB60, 0x0BC1))); // $BF:DB60  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:DB63  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDB60, 0x0BC1))); // $BF:DB64  SBC $0BC1,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDB60, 0x78), cpu->a);                // $BF:DB67  STA $78
    if (kit_branch(cpu, 0xBFDB60, cpu->flag_n)) goto block_DB8B;         // $BF:DB69  BMI $DB8B

    KIT_BLOCK(0xBFDB6B, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB6B, 0x76))); // $BF:DB6B  LDA $76
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB6B, 0x78))); // $BF:DB6D  CMP $78
    if (kit_branch(cpu, 0xBFDB6B, cpu->flag_n)) goto block_DB7E;         // $BF:DB6F  BMI $DB7E

    KIT_BLOCK(0xBFDB71, kit_cycles(kW16, kW16, {0x4A, 0xC5, 0x30}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:DB71  LSR A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB71, 0x78))); // $BF:DB72  CMP $78
    if (kit_branch(cpu, 0xBFDB71, cpu->flag_n)) goto block_DB7A;         // $BF:DB74  BMI $DB7A

    KIT_BLOCK(0xBFDB76, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x3000);                                              // $BF:DB76  LDA #$3000
    KIT_RTS(0xBFDB79);                                                   // $BF:DB79  RTS

block_DB7A:
    KIT_BLOCK(0xBFDB7A, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x2000);                                              // $BF:DB7A  LDA #$2000
    KIT_RTS(0xBFDB7D);                                                   // $BF:DB7D  RTS

block_DB7E:
    KIT_BLOCK(0xBFDB7E, kit_cycles(kW16, kW16, {0x0A, 0xC5, 0x30}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:DB7E  ASL A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB7E, 0x78))); // $BF:DB7F  CMP $78
    if (kit_branch(cpu, 0xBFDB7E, cpu->flag_n)) goto block_DB87;         // $BF:DB81  BMI $DB87

    KIT_BLOCK(0xBFDB83, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x1000);                                              // $BF:DB83  LDA #$1000
    KIT_RTS(0xBFDB86);                                                   // $BF:DB86  RTS

block_DB87:
    KIT_BLOCK(0xBFDB87, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0000);                                              // $BF:DB87  LDA #$0000
    KIT_RTS(0xBFDB8A);                                                   // $BF:DB8A  RTS

block_DB8B:
    KIT_BLOCK(0xBFDB8B, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB8B, 0x76))); // $BF:DB8B  LDA $76
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:DB8D  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:DB90  INC A
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB8B, 0x78))); // $BF:DB91  CMP $78
    if (kit_branch(cpu, 0xBFDB8B, cpu->flag_n)) goto block_DBA2;         // $BF:DB93  BMI $DBA2

    KIT_BLOCK(0xBFDB95, kit_cycles(kW16, kW16, {0x0A, 0xC5, 0x30}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:DB95  ASL A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB95, 0x78))); // $BF:DB96  CMP $78
    if (kit_branch(cpu, 0xBFDB95, cpu->flag_n)) goto block_DB9E;         // $BF:DB98  BMI $DB9E

    KIT_BLOCK(0xBFDB9A, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x7000);                                              // $BF:DB9A  LDA #$7000
    KIT_RTS(0xBFDB9D);                                                   // $BF:DB9D  RTS

block_DB9E:
    KIT_BLOCK(0xBFDB9E, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x6000);                                              // $BF:DB9E  LDA #$6000
    KIT_RTS(0xBFDBA1);                                                   // $BF:DBA1  RTS

block_DBA2:
    KIT_BLOCK(0xBFDBA2, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0xC5, 0x30}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:DBA2  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:DBA5  ROR A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDBA2, 0x78))); // $BF:DBA6  CMP $78
    if (kit_branch(cpu, 0xBFDBA2, cpu->flag_n)) goto block_DBAE;         // $BF:DBA8  BMI $DBAE

    KIT_BLOCK(0xBFDBAA, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x5000);                                              // $BF:DBAA  LDA #$5000
    KIT_RTS(0xBFDBAD);                                                   // $BF:DBAD  RTS

block_DBAE:
    KIT_BLOCK(0xBFDBAE, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x4000);                                              // $BF:DBAE  LDA #$4000
    KIT_RTS(0xBFDBB1);                                                   // $BF:DBB1  RTS

block_DBB2:
    KIT_BLOCK(0xBFDBB2, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDBB2, 0x0BC1))); // $BF:DBB2  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:DBB5  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDBB2, 0x0BC1))); // $BF:DBB6  SBC $0BC1,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDBB2, 0x78), cpu->a);                // $BF:DBB9  STA $78
    if (kit_branch(cpu, 0xBFDBB2, cpu->flag_n)) goto block_DBE1;         // $BF:DBBB  BMI $DBE1

    KIT_BLOCK(0xBFDBBD, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDBBD, 0x76))); // $BF:DBBD  LDA $76
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:DBBF  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:DBC2  INC A
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDBBD, 0x78))); // $BF:DBC3  CMP $78
    if (kit_branch(cpu, 0xBFDBBD, cpu->flag_n)) goto block_DBD4;         // $BF:DBC5  BMI $DBD4

    KIT_BLOCK(0xBFDBC7, kit_cycles(kW16, kW16, {0x4A, 0xC5, 0x30}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:DBC7  LSR A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDBC7, 0x78))); // $BF:DBC8  CMP $78
    if (kit_branch(cpu, 0xBFDBC7, cpu->flag_n)) goto block_DBD0;         // $BF:DBCA  BMI $DBD0

    KIT_BLOCK(0xBFDBCC, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0xC000);                                              // $BF:DBCC  LDA #$C000
    KIT_RTS(0xBFDBCF);                                                   // $BF:DBCF  RTS

block_DBD0:
    KIT_BLOCK(0xBFDBD0, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0xD000);                                              // $BF:DBD0  LDA #$D000
    KIT_RTS(0xBFDBD3);                                                   // $BF:DBD3  RTS

block_DBD4:
    KIT_BLOCK(0xBFDBD4, kit_cycles(kW16, kW16, {0x0A, 0xC5, 0x30}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:DBD4  ASL A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDBD4, 0x78))); // $BF:DBD5  CMP $78
    if (kit_branch(cpu, 0xBFDBD4, cpu->flag_n)) goto block_DBDD;         // $BF:DBD7  BMI $DBDD

    KIT_BLOCK(0xBFDBD9, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0xE000);                                              // $BF:DBD9  LDA #$E000
    KIT_RTS(0xBFDBDC);                                                   // $BF:DBDC  RTS

block_DBDD:
    KIT_BLOCK(0xBFDBDD, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0xF000);                                              // $BF:DBDD  LDA #$F000
    KIT_RTS(0xBFDBE0);                                                   // $BF:DBE0  RTS

block_DBE1:
    KIT_BLOCK(0xBFDBE1, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDBE1, 0x76))); // $BF:DBE1  LDA $76
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDBE1, 0x78))); // $BF:DBE3  CMP $78
    if (kit_branch(cpu, 0xBFDBE1, cpu->flag_n)) goto block_DBF4;         // $BF:DBE5  BMI $DBF4

    KIT_BLOCK(0xBFDBE7, kit_cycles(kW16, kW16, {0x0A, 0xC5, 0x30}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:DBE7  ASL A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDBE7, 0x78))); // $BF:DBE8  CMP $78
    if (kit_branch(cpu, 0xBFDBE7, cpu->flag_n)) goto block_DBF0;         // $BF:DBEA  BMI $DBF0

    KIT_BLOCK(0xBFDBEC, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x8000);                                              // $BF:DBEC  LDA #$8000
    KIT_RTS(0xBFDBEF);                                                   // $BF:DBEF  RTS

block_DBF0:
    KIT_BLOCK(0xBFDBF0, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x9000);                                              // $BF:DBF0  LDA #$9000
    KIT_RTS(0xBFDBF3);                                                   // $BF:DBF3  RTS

block_DBF4:
    KIT_BLOCK(0xBFDBF4, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0xC5, 0x30}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:DBF4  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:DBF7  ROR A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDBF4, 0x78))); // $BF:DBF8  CMP $78
    if (kit_branch(cpu, 0xBFDBF4, cpu->flag_n)) goto block_DC00;         // $BF:DBFA  BMI $DC00

    KIT_BLOCK(0xBFDBFC, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0xA000);                                              // $BF:DBFC  LDA #$A000
    KIT_RTS(0xBFDBFF);                                                   // $BF:DBFF  RTS

block_DC00:
    KIT_BLOCK(0xBFDC00, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0xB000);                                              // $BF:DC00  LDA #$B000
    KIT_RTS(0xBFDC03);                                                   // $BF:DC03  RTS
}
