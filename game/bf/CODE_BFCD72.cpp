// Event routine of the carried steel keg: takes the code in the event word
// $1595,X and clears it; codes are whole words, tested in the order $10,
// 8, 4, then $80 and every other value.
//   $10 (set down): the keg is placed at its offsets from the linked
//   sprite (CODE_BFCCDB) and takes its collision flags; when the terrain
//   surface at the keg's x (Collision_GetSurfaceYAtPoint) is negative or
//   higher than the keg's y, both offsets are cleared and the keg is
//   placed again, exactly on the holder. Then state 0 (type $27: 4, with
//   $1491 = $50), speeds 0, $0B8D = $C8 ($C9 for type $26), class $10,
//   horizontal flip cleared, animation $D1 + type - $22.
//   8 (thrown): a link word below 5 (signed, so $8005-$FFFF too) is a
//   hero: x offset 0, placed on it, countdown $14C5 = $10; any other link:
//   bit 15 of $1271 set, countdown 0. State 2, class $20; type $26 sets bit
//   10 of GameStateFlags; animation $DD + type - $22.
//   4: class 0, state 6, placed at its offsets; no animation.
//   $80 and any other: bit 15 of $1271 set, $14C5 = 0, state 7, class 0,
//   animation $DD + type - $22.
// Carry set when a code was taken, clear when the event word was 0.
//
// Bytes assembled from the routine's steps and addresses; reconstructed
// where the addresses leave a choice: the sign test at $BF:CD8D (CMP #0,
// BMI), the tail of the dispatch at $BF:CE0C (CMP #$0080, BEQ and BRA to
// the same branch) and the clears of the class at $BF:CE13 and $BF:CE36
// (LDA #0 / STA; at $BF:CE13 the addresses fix six bytes for it).
//
// extent: $BF:CD72-$CE92, the routine's stated addresses
// free bytes: $BF:CD79 JMP $CDFA, not BRA: the stated addresses fix its length (stated)
// free bytes: $BF:CD72 $BF:CD87 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:CDBC $BF:CDBE $BF:CE11 $BF:CE5F BRA, not JMP (shortest)
// stated at: $BF:CD7C CLC
// stated at: $BF:CD7D RTS
// stated at: $BF:CD7E JSR CODE_BFCCDB
// stated at: $BF:CD89 JSL Collision_GetSurfaceYAtPoint
// stated at: $BF:CD97 BMI $CDA8
// stated at: $BF:CD9F JSR CODE_BFCCDB
// stated at: $BF:CDBA BNE
// stated at: $BF:CDBC BRA $CDD1
// stated at: $BF:CDBE block
// stated at: $BF:CDC5 block
// stated at: $BF:CDDF INC
// stated at: $BF:CDF4 JSL CODE_BE8044
// stated at: $BF:CDF9 RTS
// stated at: $BF:CDFA STZ
// stated at: $BF:CE13 block
// stated at: $BF:CE1F JSR CODE_BFCCDB
// stated at: $BF:CE23 RTS
// stated at: $BF:CE24 block
// stated at: $BF:CE3F JSL CODE_BE8044
// stated at: $BF:CE44 RTS
// stated at: $BF:CE45 block
// stated at: $BF:CE4D block
// stated at: $BF:CE50 JSR CODE_BFCCDB
// stated at: $BF:CE5F BRA $CE73
// stated at: $BF:CE61 block
// stated at: $BF:CE81 block
// stated at: $BF:CE8D JSL CODE_BE8044
// stated at: $BF:CE92 RTS
//
// precision: reconstructed
//
//   $BF:CD72  A6 82        LDX $82
//   $BF:CD74  BD 95 15     LDA $1595,X
//   $BF:CD77  F0 03        BEQ $CD7C
//   $BF:CD79  4C FA CD     JMP $CDFA
//   $BF:CD7C  18           CLC
//   $BF:CD7D  60           RTS
//   $BF:CD7E  20 DB CC     JSR $CCDB
//   $BF:CD81  B9 A5 12     LDA $12A5,Y
//   $BF:CD84  9D A5 12     STA $12A5,X
//   $BF:CD87  A6 82        LDX $82
//   $BF:CD89  22 00 80 81  JSL $81:8000
//   $BF:CD8D  C9 00 00     CMP #$0000
//   $BF:CD90  30 07        BMI $CD99
//   $BF:CD92  DD C1 0B     CMP $0BC1,X
//   $BF:CD95  F0 11        BEQ $CDA8
//   $BF:CD97  30 0F        BMI $CDA8
//   $BF:CD99  9E E9 13     STZ $13E9,X
//   $BF:CD9C  9E 5D 14     STZ $145D,X
//   $BF:CD9F  20 DB CC     JSR $CCDB
//   $BF:CDA2  B9 A5 12     LDA $12A5,Y
//   $BF:CDA5  9D A5 12     STA $12A5,X
//   $BF:CDA8  9E 29 10     STZ $1029,X
//   $BF:CDAB  9E 89 0E     STZ $0E89,X
//   $BF:CDAE  9E 25 0F     STZ $0F25,X
//   $BF:CDB1  9E F1 0E     STZ $0EF1,X
//   $BF:CDB4  BD 45 0D     LDA $0D45,X
//   $BF:CDB7  C9 26 00     CMP #$0026
//   $BF:CDBA  D0 04        BNE $CDC0
//   $BF:CDBC  80 13        BRA $CDD1
//   $BF:CDBE  80 BE        BRA $CD7E
//   $BF:CDC0  C9 27 00     CMP #$0027
//   $BF:CDC3  D0 0C        BNE $CDD1
//   $BF:CDC5  A9 04 00     LDA #$0004
//   $BF:CDC8  9D 29 10     STA $1029,X
//   $BF:CDCB  A9 50 00     LDA #$0050
//   $BF:CDCE  9D 91 14     STA $1491,X
//   $BF:CDD1  A9 C8 00     LDA #$00C8
//   $BF:CDD4  9D 8D 0B     STA $0B8D,X
//   $BF:CDD7  BD 45 0D     LDA $0D45,X
//   $BF:CDDA  C9 26 00     CMP #$0026
//   $BF:CDDD  D0 03        BNE $CDE2
//   $BF:CDDF  FE 8D 0B     INC $0B8D,X
//   $BF:CDE2  A9 10 00     LDA #$0010
//   $BF:CDE5  9D A1 11     STA $11A1,X
//   $BF:CDE8  BD 69 0C     LDA $0C69,X
//   $BF:CDEB  29 FF BF     AND #$BFFF
//   $BF:CDEE  9D 69 0C     STA $0C69,X
//   $BF:CDF1  A9 D1 00     LDA #$00D1
//   $BF:CDF4  22 44 80 BE  JSL $BE:8044
//   $BF:CDF8  38           SEC
//   $BF:CDF9  60           RTS
//   $BF:CDFA  9E 95 15     STZ $1595,X
//   $BF:CDFD  C9 10 00     CMP #$0010
//   $BF:CE00  F0 BC        BEQ $CDBE
//   $BF:CE02  C9 08 00     CMP #$0008
//   $BF:CE05  F0 3E        BEQ $CE45
//   $BF:CE07  C9 04 00     CMP #$0004
//   $BF:CE0A  F0 07        BEQ $CE13
//   $BF:CE0C  C9 80 00     CMP #$0080
//   $BF:CE0F  F0 13        BEQ $CE24
//   $BF:CE11  80 11        BRA $CE24
//   $BF:CE13  A9 00 00     LDA #$0000
//   $BF:CE16  9D A1 11     STA $11A1,X
//   $BF:CE19  A9 06 00     LDA #$0006
//   $BF:CE1C  9D 29 10     STA $1029,X
//   $BF:CE1F  20 DB CC     JSR $CCDB
//   $BF:CE22  38           SEC
//   $BF:CE23  60           RTS
//   $BF:CE24  BD 71 12     LDA $1271,X
//   $BF:CE27  09 00 80     ORA #$8000
//   $BF:CE2A  9D 71 12     STA $1271,X
//   $BF:CE2D  9E C5 14     STZ $14C5,X
//   $BF:CE30  A9 07 00     LDA #$0007
//   $BF:CE33  9D 29 10     STA $1029,X
//   $BF:CE36  A9 00 00     LDA #$0000
//   $BF:CE39  9D A1 11     STA $11A1,X
//   $BF:CE3C  A9 DD 00     LDA #$00DD
//   $BF:CE3F  22 44 80 BE  JSL $BE:8044
//   $BF:CE43  38           SEC
//   $BF:CE44  60           RTS
//   $BF:CE45  BD 75 13     LDA $1375,X
//   $BF:CE48  C9 05 00     CMP #$0005
//   $BF:CE4B  10 14        BPL $CE61
//   $BF:CE4D  9E E9 13     STZ $13E9,X
//   $BF:CE50  20 DB CC     JSR $CCDB
//   $BF:CE53  A9 10 00     LDA #$0010
//   $BF:CE56  9D C5 14     STA $14C5,X
//   $BF:CE59  A9 02 00     LDA #$0002
//   $BF:CE5C  9D 29 10     STA $1029,X
//   $BF:CE5F  80 12        BRA $CE73
//   $BF:CE61  BD 71 12     LDA $1271,X
//   $BF:CE64  09 00 80     ORA #$8000
//   $BF:CE67  9D 71 12     STA $1271,X
//   $BF:CE6A  9E C5 14     STZ $14C5,X
//   $BF:CE6D  A9 02 00     LDA #$0002
//   $BF:CE70  9D 29 10     STA $1029,X
//   $BF:CE73  A9 20 00     LDA #$0020
//   $BF:CE76  9D A1 11     STA $11A1,X
//   $BF:CE79  BD 45 0D     LDA $0D45,X
//   $BF:CE7C  C9 26 00     CMP #$0026
//   $BF:CE7F  D0 09        BNE $CE8A
//   $BF:CE81  AD 79 05     LDA $0579
//   $BF:CE84  09 00 04     ORA #$0400
//   $BF:CE87  8D 79 05     STA $0579
//   $BF:CE8A  A9 DD 00     LDA #$00DD
//   $BF:CE8D  22 44 80 BE  JSL $BE:8044
//   $BF:CE91  38           SEC
//   $BF:CE92  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCD72_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCD72_M0X0", 0xBFCD72);

    KIT_BLOCK(0xBFCD72, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCD72, 0x82))); // $BF:CD72  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCD72, 0x1595)));  // $BF:CD74  LDA $1595,X
    if (kit_branch(cpu, 0xBFCD72, cpu->flag_z)) goto block_CD7C;         // $BF:CD77  BEQ $CD7C

    KIT_BLOCK(0xBFCD79, kit_cycles(kW16, kW16, {0x4C}));
    goto block_CDFA;                                                     // $BF:CD79  JMP $CDFA

block_CD7C:
    KIT_BLOCK(0xBFCD7C, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:CD7C  CLC
    KIT_RTS(0xBFCD7D);                                                   // $BF:CD7D  RTS

block_CD7E:
    KIT_BLOCK(0xBFCD7E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCCDB, 0xBFCD7E);                                 // $BF:CD7E  JSR $CCDB

    KIT_BLOCK(0xBFCD81, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xA6, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCD81, 0x12A5))); // $BF:CD81  LDA $12A5,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:CD84  STA $12A5,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCD81, 0x82)));        // $BF:CD87  LDX $82
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFCD89);                // $BF:CD89  JSL $81:8000

    KIT_BLOCK(0xBFCD8D, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0000);                                              // $BF:CD8D  CMP #$0000
    if (kit_branch(cpu, 0xBFCD8D, cpu->flag_n)) goto block_CD99;         // $BF:CD90  BMI $CD99

    KIT_BLOCK(0xBFCD92, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCD92, 0x0BC1)));  // $BF:CD92  CMP $0BC1,X
    if (kit_branch(cpu, 0xBFCD92, cpu->flag_z)) goto block_CDA8;         // $BF:CD95  BEQ $CDA8

    KIT_BLOCK(0xBFCD97, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBFCD97, cpu->flag_n)) goto block_CDA8;         // $BF:CD97  BMI $CDA8

block_CD99:
    KIT_BLOCK(0xBFCD99, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $BF:CD99  STZ $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $BF:CD9C  STZ $145D,X
    KIT_JSR(lbl::CODE_BFCCDB, 0xBFCD9F);                                 // $BF:CD9F  JSR $CCDB

    KIT_BLOCK(0xBFCDA2, kit_cycles(kW16, kW16, {0xB9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCDA2, 0x12A5))); // $BF:CDA2  LDA $12A5,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:CDA5  STA $12A5,X

block_CDA8:
    KIT_BLOCK(0xBFCDA8, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0x9E, 0xBD, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:CDA8  STZ $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:CDAB  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:CDAE  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:CDB1  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCDA8, 0x0D45))); // $BF:CDB4  LDA $0D45,X
    kit_cmp16(cpu, 0x0026);                                              // $BF:CDB7  CMP #$0026
    if (kit_branch(cpu, 0xBFCDA8, !cpu->flag_z)) goto block_CDC0;        // $BF:CDBA  BNE $CDC0

    KIT_BLOCK(0xBFCDBC, kit_cycles(kW16, kW16, {0x80}));
    goto block_CDD1;                                                     // $BF:CDBC  BRA $CDD1

block_CDBE:
    KIT_BLOCK(0xBFCDBE, kit_cycles(kW16, kW16, {0x80}));
    goto block_CD7E;                                                     // $BF:CDBE  BRA $CD7E

block_CDC0:
    KIT_BLOCK(0xBFCDC0, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, 0x0027);                                      // $BF:CDC0  CMP #$0027
    if (kit_branch(cpu, 0xBFCDC0, !cpu->flag_z)) goto block_CDD1;        // $BF:CDC3  BNE $CDD1

    KIT_BLOCK(0xBFCDC5, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BF:CDC5  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:CDC8  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0050);                                    // $BF:CDCB  LDA #$0050
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:CDCE  STA $1491,X

block_CDD1:
    KIT_BLOCK(0xBFCDD1, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x00C8);                                    // $BF:CDD1  LDA #$00C8
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:CDD4  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCDD1, 0x0D45))); // $BF:CDD7  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0026);                             // $BF:CDDA  CMP #$0026
    if (kit_branch(cpu, 0xBFCDD1, !cpu->flag_z)) goto block_CDE2;        // $BF:CDDD  BNE $CDE2

    KIT_BLOCK(0xBFCDDF, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0B8D));                    // $BF:CDDF  INC $0B8D,X

block_CDE2:
    KIT_BLOCK(0xBFCDE2, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x29, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $BF:CDE2  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:CDE5  STA $11A1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCDE2, 0x0C69))); // $BF:CDE8  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $BF:CDEB  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:CDEE  STA $0C69,X
    kit_lda16(cpu, 0x00D1);                                              // $BF:CDF1  LDA #$00D1
    KIT_JSL(lbl::CODE_BE8044, 0xBFCDF4);                                 // $BF:CDF4  JSL $BE:8044

    KIT_BLOCK(0xBFCDF8, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:CDF8  SEC
    KIT_RTS(0xBFCDF9);                                                   // $BF:CDF9  RTS

block_CDFA:
    KIT_BLOCK(0xBFCDFA, kit_cycles(kW16, kW16, {0x9E, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:CDFA  STZ $1595,X
    kit_cmp16(cpu, 0x0010);                                              // $BF:CDFD  CMP #$0010
    if (kit_branch(cpu, 0xBFCDFA, cpu->flag_z)) goto block_CDBE;         // $BF:CE00  BEQ $CDBE

    KIT_BLOCK(0xBFCE02, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0008);                                      // $BF:CE02  CMP #$0008
    if (kit_branch(cpu, 0xBFCE02, cpu->flag_z)) goto block_CE45;         // $BF:CE05  BEQ $CE45

    KIT_BLOCK(0xBFCE07, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $BF:CE07  CMP #$0004
    if (kit_branch(cpu, 0xBFCE07, cpu->flag_z)) goto block_CE13;         // $BF:CE0A  BEQ $CE13

    KIT_BLOCK(0xBFCE0C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0080);                                              // $BF:CE0C  CMP #$0080
    if (kit_branch(cpu, 0xBFCE0C, cpu->flag_z)) goto block_CE24;         // $BF:CE0F  BEQ $CE24

    KIT_BLOCK(0xBFCE11, kit_cycles(kW16, kW16, {0x80}));
    goto block_CE24;                                                     // $BF:CE11  BRA $CE24

block_CE13:
    KIT_BLOCK(0xBFCE13, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:CE13  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:CE16  STA $11A1,X
    kit_lda16(cpu, 0x0006);                                              // $BF:CE19  LDA #$0006
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:CE1C  STA $1029,X
    KIT_JSR(lbl::CODE_BFCCDB, 0xBFCE1F);                                 // $BF:CE1F  JSR $CCDB

    KIT_BLOCK(0xBFCE22, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:CE22  SEC
    KIT_RTS(0xBFCE23);                                                   // $BF:CE23  RTS

block_CE24:
    KIT_BLOCK(0xBFCE24, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCE24, 0x1271))); // $BF:CE24  LDA $1271,X
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:CE27  ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $BF:CE2A  STA $1271,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $BF:CE2D  STZ $14C5,X
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $BF:CE30  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:CE33  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:CE36  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:CE39  STA $11A1,X
    kit_lda16(cpu, 0x00DD);                                              // $BF:CE3C  LDA #$00DD
    KIT_JSL(lbl::CODE_BE8044, 0xBFCE3F);                                 // $BF:CE3F  JSL $BE:8044

    KIT_BLOCK(0xBFCE43, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:CE43  SEC
    KIT_RTS(0xBFCE44);                                                   // $BF:CE44  RTS

block_CE45:
    KIT_BLOCK(0xBFCE45, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCE45, 0x1375))); // $BF:CE45  LDA $1375,X
    kit_cmp16(cpu, 0x0005);                                              // $BF:CE48  CMP #$0005
    if (kit_branch(cpu, 0xBFCE45, !cpu->flag_n)) goto block_CE61;        // $BF:CE4B  BPL $CE61

    KIT_BLOCK(0xBFCE4D, kit_cycles(kW16, kW16, {0x9E, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $BF:CE4D  STZ $13E9,X
    KIT_JSR(lbl::CODE_BFCCDB, 0xBFCE50);                                 // $BF:CE50  JSR $CCDB

    KIT_BLOCK(0xBFCE53, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $BF:CE53  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BF:CE56  STA $14C5,X
    kit_lda16(cpu, 0x0002);                                              // $BF:CE59  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:CE5C  STA $1029,X
    goto block_CE73;                                                     // $BF:CE5F  BRA $CE73

block_CE61:
    KIT_BLOCK(0xBFCE61, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D, 0x9E, 0xA9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCE61, 0x1271))); // $BF:CE61  LDA $1271,X
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:CE64  ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $BF:CE67  STA $1271,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $BF:CE6A  STZ $14C5,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:CE6D  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:CE70  STA $1029,X

block_CE73:
    KIT_BLOCK(0xBFCE73, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $BF:CE73  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:CE76  STA $11A1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCE73, 0x0D45))); // $BF:CE79  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0026);                             // $BF:CE7C  CMP #$0026
    if (kit_branch(cpu, 0xBFCE73, !cpu->flag_z)) goto block_CE8A;        // $BF:CE7F  BNE $CE8A

    KIT_BLOCK(0xBFCE81, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:CE81  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0400);                                    // $BF:CE84  ORA #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:CE87  STA $0579

block_CE8A:
    KIT_BLOCK(0xBFCE8A, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x00DD);                                              // $BF:CE8A  LDA #$00DD
    KIT_JSL(lbl::CODE_BE8044, 0xBFCE8D);                                 // $BF:CE8D  JSL $BE:8044

    KIT_BLOCK(0xBFCE91, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:CE91  SEC
    KIT_RTS(0xBFCE92);                                                   // $BF:CE92  RTS
}
