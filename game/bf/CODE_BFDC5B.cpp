// Landing exemption of CODE_BFDC17: only in scene mode 1 on an entrance whose
// byte of the table at $BC:BABA is 7, the table at $BF:DCA0 (records of lowest
// y, first x, x end; the word after the last record has bit 15 set) is
// scanned in order, and the first record whose x range holds the hero's x
// (first x included, x end not) decides alone: exempt (carry set) when the
// hero's y is at or above its lowest y. Every comparison is the sign of the
// 16-bit difference. DB = $BF on return. The scan stops only at the end mark;
// on an image without one the block-start watchdog bounds it.
//
// stated at: $BF:DC5B PHK
// stated at: $BF:DC64 CLC
// stated at: $BF:DC66 LDA
// stated at: $BF:DC6C AND
// stated at: $BF:DC74 LDY
// stated at: $BF:DC7F INX
// stated at: $BF:DC85 CMP
// stated at: $BF:DC8A CMP
// stated at: $BF:DC8F BIT
// stated at: $BF:DC94 BRA
// stated at: $BF:DC96 LDA
// stated at: $BF:DC9E SEC
//
// precision: instruction
//
//   $BF:DC5B  4B           PHK
//   $BF:DC5C  AB           PLB
//   $BF:DC5D  A5 32        LDA $32
//   $BF:DC5F  C9 01 00     CMP #$0001
//   $BF:DC62  F0 02        BEQ $DC66
//   $BF:DC64  18           CLC
//   $BF:DC65  60           RTS
//   $BF:DC66  A5 3E        LDA $3E
//   $BF:DC68  22 AD BA BC  JSL $BC:BAAD
//   $BF:DC6C  29 FF 00     AND #$00FF
//   $BF:DC6F  C9 07 00     CMP #$0007
//   $BF:DC72  D0 F0        BNE $DC64
//   $BF:DC74  A4 88        LDY $88
//   $BF:DC76  BB           TYX
//   $BF:DC77  A2 A0 DC     LDX #$DCA0
//   $BF:DC7A  B9 19 0B     LDA $0B19,Y
//   $BF:DC7D  80 06        BRA $DC85
//   $BF:DC7F  E8           INX
//   $BF:DC80  E8           INX
//   $BF:DC81  E8           INX
//   $BF:DC82  E8           INX
//   $BF:DC83  E8           INX
//   $BF:DC84  E8           INX
//   $BF:DC85  DD 02 00     CMP $0002,X
//   $BF:DC88  30 05        BMI $DC8F
//   $BF:DC8A  DD 04 00     CMP $0004,X
//   $BF:DC8D  30 07        BMI $DC96
//   $BF:DC8F  3C 06 00     BIT $0006,X
//   $BF:DC92  10 EB        BPL $DC7F
//   $BF:DC94  80 CE        BRA $DC64
//   $BF:DC96  B9 C1 0B     LDA $0BC1,Y
//   $BF:DC99  DD 00 00     CMP $0000,X
//   $BF:DC9C  30 C6        BMI $DC64
//   $BF:DC9E  38           SEC
//   $BF:DC9F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDC5B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDC5B_M0X0", 0xBFDC5B);

    KIT_BLOCK(0xBFDC5B, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA5, 0xC9, 0xF0}));
    kit_phk(cpu);                                                        // $BF:DC5B  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BF:DC5C  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDC5B, 0x32))); // $BF:DC5D  LDA $32
    kit_cmp16(cpu, 0x0001);                                              // $BF:DC5F  CMP #$0001
    if (kit_branch(cpu, 0xBFDC5B, cpu->flag_z)) goto block_DC66;         // $BF:DC62  BEQ $DC66

block_DC64:
    KIT_BLOCK(0xBFDC64, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:DC64  CLC
    KIT_RTS(0xBFDC65);                                                   // $BF:DC65  RTS

block_DC66:
    KIT_BLOCK(0xBFDC66, kit_cycles(kW16, kW16, {0xA5, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDC66, 0x3E)));        // $BF:DC66  LDA $3E
    KIT_JSL(lbl::CODE_BCBAAD, 0xBFDC68);                                 // $BF:DC68  JSL $BC:BAAD

    KIT_BLOCK(0xBFDC6C, kit_cycles(kW16, kW16, {0x29, 0xC9, 0xD0}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:DC6C  AND #$00FF
    kit_cmp16(cpu, 0x0007);                                              // $BF:DC6F  CMP #$0007
    if (kit_branch(cpu, 0xBFDC6C, !cpu->flag_z)) goto block_DC64;        // $BF:DC72  BNE $DC64

    KIT_BLOCK(0xBFDC74, kit_cycles(kW16, kW16, {0xA4, 0xBB, 0xA2, 0xB9, 0x80}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDC74, 0x88))); // $BF:DC74  LDY $88
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:DC76  TYX
    kit_ldx16<kNoFlags>(cpu, 0xDCA0);                                    // $BF:DC77  LDX #$DCA0
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDC74, 0x0B19)));  // $BF:DC7A  LDA $0B19,Y
    goto block_DC85;                                                     // $BF:DC7D  BRA $DC85

block_DC7F:
    KIT_BLOCK(0xBFDC7F, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_inx16<kNoFlags>(cpu);                                            // $BF:DC7F  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:DC80  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:DC81  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:DC82  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:DC83  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:DC84  INX

block_DC85:
    KIT_BLOCK(0xBFDC85, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDC85, 0x0002))); // $BF:DC85  CMP $0002,X
    if (kit_branch(cpu, 0xBFDC85, cpu->flag_n)) goto block_DC8F;         // $BF:DC88  BMI $DC8F

    KIT_BLOCK(0xBFDC8A, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDC8A, 0x0004))); // $BF:DC8A  CMP $0004,X
    if (kit_branch(cpu, 0xBFDC8A, cpu->flag_n)) goto block_DC96;         // $BF:DC8D  BMI $DC96

block_DC8F:
    KIT_BLOCK(0xBFDC8F, kit_cycles(kW16, kW16, {0x3C, 0x10}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDC8F, 0x0006)));  // $BF:DC8F  BIT $0006,X
    if (kit_branch(cpu, 0xBFDC8F, !cpu->flag_n)) goto block_DC7F;        // $BF:DC92  BPL $DC7F

    KIT_BLOCK(0xBFDC94, kit_cycles(kW16, kW16, {0x80}));
    goto block_DC64;                                                     // $BF:DC94  BRA $DC64

block_DC96:
    KIT_BLOCK(0xBFDC96, kit_cycles(kW16, kW16, {0xB9, 0xDD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDC96, 0x0BC1))); // $BF:DC96  LDA $0BC1,Y
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDC96, 0x0000))); // $BF:DC99  CMP $0000,X
    if (kit_branch(cpu, 0xBFDC96, cpu->flag_n)) goto block_DC64;         // $BF:DC9C  BMI $DC64

    KIT_BLOCK(0xBFDC9E, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:DC9E  SEC
    KIT_RTS(0xBFDC9F);                                                   // $BF:DC9F  RTS
}
