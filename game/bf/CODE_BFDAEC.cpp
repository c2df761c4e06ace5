// Octant of the current sprite (dp $82) as seen from the other one (dp $88):
// dx = x(current) - x(other) into dp $76, dy likewise into dp $78, the
// quadrant from their signs and one comparison (dx or -dx against dy) give
// 0..7, always the 16-sector value of CODE_BFDB51 divided by $2000. Every
// test is the sign of the 16-bit difference. X = the current slot, Y = the
// other.
// extent: $BF:DAEC-$DB50, the routine's stated addresses
// stated at: $BF:DAEC LDY
// stated at: $BF:DAFB LDA
// stated at: $BF:DB06 LDA
// stated at: $BF:DB14 LDA
// stated at: $BF:DB26 LDA
// stated at: $BF:DB31 LDA
// stated at: $BF:DB43 LDA
//
// precision: instruction
//
//   $BF:DAEC  A4 88        LDY $88
//   $BF:DAEE  A6 82        LDX $82
//   $BF:DAF0  BD 19 0B     LDA $0B19,X
//   $BF:DAF3  38           SEC
//   $BF:DAF4  F9 19 0B     SBC $0B19,Y
//   $BF:DAF7  85 76        STA $76
//   $BF:DAF9  30 2B        BMI $DB26
//   $BF:DAFB  BD C1 0B     LDA $0BC1,X
//   $BF:DAFE  38           SEC
//   $BF:DAFF  F9 C1 0B     SBC $0BC1,Y
//   $BF:DB02  85 78        STA $78
//   $BF:DB04  30 0E        BMI $DB14
//   $BF:DB06  A5 76        LDA $76
//   $BF:DB08  C5 78        CMP $78
//   $BF:DB0A  30 04        BMI $DB10
//   $BF:DB0C  A9 01 00     LDA #$0001
//   $BF:DB0F  60           RTS
//   $BF:DB10  A9 00 00     LDA #$0000
//   $BF:DB13  60           RTS
//   $BF:DB14  A5 76        LDA $76
//   $BF:DB16  49 FF FF     EOR #$FFFF
//   $BF:DB19  1A           INC A
//   $BF:DB1A  C5 78        CMP $78
//   $BF:DB1C  30 04        BMI $DB22
//   $BF:DB1E  A9 03 00     LDA #$0003
//   $BF:DB21  60           RTS
//   $BF:DB22  A9 02 00     LDA #$0002
//   $BF:DB25  60           RTS
//   $BF:DB26  BD C1 0B     LDA $0BC1,X
//   $BF:DB29  38           SEC
//   $BF:DB2A  F9 C1 0B     SBC $0BC1,Y
//   $BF:DB2D  85 78        STA $78
//   $BF:DB2F  30 12        BMI $DB43
//   $BF:DB31  A5 76        LDA $76
//   $BF:DB33  49 FF FF     EOR #$FFFF
//   $BF:DB36  1A           INC A
//   $BF:DB37  C5 78        CMP $78
//   $BF:DB39  30 04        BMI $DB3F
//   $BF:DB3B  A9 06 00     LDA #$0006
//   $BF:DB3E  60           RTS
//   $BF:DB3F  A9 07 00     LDA #$0007
//   $BF:DB42  60           RTS
//   $BF:DB43  A5 76        LDA $76
//   $BF:DB45  C5 78        CMP $78
//   $BF:DB47  30 04        BMI $DB4D
//   $BF:DB49  A9 04 00     LDA #$0004
//   $BF:DB4C  60           RTS
//   $BF:DB4D  A9 05 00     LDA #$0005
//   $BF:DB50  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDAEC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDAEC_M0X0", 0xBFDAEC);

    KIT_BLOCK(0xBFDAEC, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xBD, 0x38, 0xF9, 0x85, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDAEC, 0x88))); // $BF:DAEC  LDY $88
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDAEC, 0x82))); // $BF:DAEE  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDAEC, 0x0B19))); // $BF:DAF0  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:DAF3  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDAEC, 0x0B19))); // $BF:DAF4  SBC $0B19,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDAEC, 0x76), cpu->a);                // $BF:DAF7  STA $76
    if (kit_branch(cpu, 0xBFDAEC, cpu->flag_n)) goto block_DB26;         // $BF:DAF9  BMI $DB26

    KIT_BLOCK(0xBFDAFB, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDAFB, 0x0BC1))); // $BF:DAFB  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:DAFE  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDAFB, 0x0BC1))); // $BF:DAFF  SBC $0BC1,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDAFB, 0x78), cpu->a);                // $BF:DB02  STA $78
    if (kit_branch(cpu, 0xBFDAFB, cpu->flag_n)) goto block_DB14;         // $BF:DB04  BMI $DB14

    KIT_BLOCK(0xBFDB06, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB06, 0x76))); // $BF:DB06  LDA $76
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB06, 0x78))); // $BF:DB08  CMP $78
    if (kit_branch(cpu, 0xBFDB06, cpu->flag_n)) goto block_DB10;         // $BF:DB0A  BMI $DB10

    KIT_BLOCK(0xBFDB0C, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0001);                                              // $BF:DB0C  LDA #$0001
    KIT_RTS(0xBFDB0F);                                                   // $BF:DB0F  RTS

block_DB10:
    KIT_BLOCK(0xBFDB10, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0000);                                              // $BF:DB10  LDA #$0000
    KIT_RTS(0xBFDB13);                                                   // $BF:DB13  RTS

block_DB14:
    KIT_BLOCK(0xBFDB14, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB14, 0x76))); // $BF:DB14  LDA $76
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:DB16  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:DB19  INC A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB14, 0x78))); // $BF:DB1A  CMP $78
    if (kit_branch(cpu, 0xBFDB14, cpu->flag_n)) goto block_DB22;         // $BF:DB1C  BMI $DB22

    KIT_BLOCK(0xBFDB1E, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0003);                                              // $BF:DB1E  LDA #$0003
    KIT_RTS(0xBFDB21);                                                   // $BF:DB21  RTS

block_DB22:
    KIT_BLOCK(0xBFDB22, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0002);                                              // $BF:DB22  LDA #$0002
    KIT_RTS(0xBFDB25);                                                   // $BF:DB25  RTS

block_DB26:
    KIT_BLOCK(0xBFDB26, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDB26, 0x0BC1))); // $BF:DB26  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:DB29  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDB26, 0x0BC1))); // $BF:DB2A  SBC $0BC1,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDB26, 0x78), cpu->a);                // $BF:DB2D  STA $78
    if (kit_branch(cpu, 0xBFDB26, cpu->flag_n)) goto block_DB43;         // $BF:DB2F  BMI $DB43

    KIT_BLOCK(0xBFDB31, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB31, 0x76))); // $BF:DB31  LDA $76
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:DB33  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:DB36  INC A
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB31, 0x78))); // $BF:DB37  CMP $78
    if (kit_branch(cpu, 0xBFDB31, cpu->flag_n)) goto block_DB3F;         // $BF:DB39  BMI $DB3F

    KIT_BLOCK(0xBFDB3B, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0006);                                              // $BF:DB3B  LDA #$0006
    KIT_RTS(0xBFDB3E);                                                   // $BF:DB3E  RTS

block_DB3F:
    KIT_BLOCK(0xBFDB3F, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0007);                                              // $BF:DB3F  LDA #$0007
    KIT_RTS(0xBFDB42);                                                   // $BF:DB42  RTS

block_DB43:
    KIT_BLOCK(0xBFDB43, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB43, 0x76))); // $BF:DB43  LDA $76
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDB43, 0x78))); // $BF:DB45  CMP $78
    if (kit_branch(cpu, 0xBFDB43, cpu->flag_n)) goto block_DB4D;         // $BF:DB47  BMI $DB4D

    KIT_BLOCK(0xBFDB49, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0004);                                              // $BF:DB49  LDA #$0004
    KIT_RTS(0xBFDB4C);                                                   // $BF:DB4C  RTS

block_DB4D:
    KIT_BLOCK(0xBFDB4D, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0005);                                              // $BF:DB4D  LDA #$0005
    KIT_RTS(0xBFDB50);                                                   // $BF:DB50  RTS
}
