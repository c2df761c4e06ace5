// Rolling state of the keg. Each frame: the throw countdown $14C5 (while
// not negative) is decremented and gives class $0030 when it reaches 0; an
// event taken by CODE_BFCD16 ends the frame in CODE_BFCF42. Then the
// rolling step with its landing bounce (CODE_BFD1EA; after a bounce types
// $24, $26, $27 break up through CODE_BFD044) and the wall turn
// (CODE_BFD1C3; every type but $22 breaks up after it); the hit test,
// against the active hero (CODE_BFD30D) when bit 15 of $1271 marks the keg
// dangerous, else against the other sprites with hitbox record 13 while
// the countdown is not negative (CODE_BFD2AB) and record 3 after it
// (CODE_BFD2B0); after a hit types $24, $26, $27 break up (CODE_BFD04A).
// A steel keg not dangerous to the heroes carries the active hero when it
// touches it (hitbox 4, mask $40), falls (Y speed negative), rides no
// buddy and stands at least 4 above the keg's y: the hero gets event
// $0040, x = keg x - 8 (+ 8 while the keg's bit 14 is set), the keg's
// facing, y + 16, flags and speeds (CODE_BFD195), the keg state 3 and the
// hero's sound (CODE_BFD08F). The frame ends in the removal jump
// CODE_BFD08B for a dangerous keg, else in the wide-window removal
// (CODE_BDF435), for type $26 in the normal window test (CODE_BDF7D0),
// outside which it is destroyed (CODE_BFD044).
// extent: $BF:CF53-$D043, the routine's stated addresses
// stated at: $BF:CF53 LDX
// stated at: $BF:CF55 LDA
// stated at: $BF:CF58 BMI $CF65
// stated at: $BF:CF5A DEC
// stated at: $BF:CF5D BNE $CF65
// stated at: $BF:CF5F LDA
// stated at: $BF:CF62 STA
// stated at: $BF:CF65 JSR CODE_BFCD16
// stated at: $BF:CF68 BCS CODE_BFCF42
// stated at: $BF:CF6A JSR CODE_BFD1EA
// stated at: $BF:CF6D BCC $CF81
// stated at: $BF:CF6F LDA
// stated at: $BF:CF72 CMP
// stated at: $BF:CF75 BEQ
// stated at: $BF:CF77 CMP
// stated at: $BF:CF7A BEQ
// stated at: $BF:CF7C CMP
// stated at: $BF:CF7F BEQ
// stated at: $BF:CF81 JSR CODE_BFD1C3
// stated at: $BF:CF84 BCC $CF8E
// stated at: $BF:CF86 LDA
// stated at: $BF:CF89 CMP
// stated at: $BF:CF8C BNE
// stated at: $BF:CF8E LDA
// stated at: $BF:CF91 BPL $CF9A
// stated at: $BF:CF93 JSR CODE_BFD30D
// stated at: $BF:CF96 BCC $CFC3
// stated at: $BF:CF98 BRA $CFAF
// stated at: $BF:CF9A LDA
// stated at: $BF:CF9D BMI $CFAA
// stated at: $BF:CF9F JSR CODE_BFD2AB
// stated at: $BF:CFA2 BRA $CFAD
// stated at: $BF:CFA4 JMP CODE_BFD044
// stated at: $BF:CFA7 JMP CODE_BFD04A
// stated at: $BF:CFAA JSR CODE_BFD2B0
// stated at: $BF:CFAD BCC $CFC3
// stated at: $BF:CFAF LDX
// stated at: $BF:CFB1 LDA
// stated at: $BF:CFB4 CMP
// stated at: $BF:CFB7 BEQ
// stated at: $BF:CFB9 CMP
// stated at: $BF:CFBC BEQ
// stated at: $BF:CFBE CMP
// stated at: $BF:CFC1 BEQ
// stated at: $BF:CFC3 LDX
// stated at: $BF:CFC5 LDA
// stated at: $BF:CFC8 BMI
// stated at: $BF:CFCA LDA
// stated at: $BF:CFCD JSL CODE_BBA4C8
// stated at: $BF:CFD1 LDA
// stated at: $BF:CFD4 JSL CODE_BBA574
// stated at: $BF:CFD8 BCC
// stated at: $BF:CFDA LDY
// stated at: $BF:CFDC LDX
// stated at: $BF:CFDE LDA
// stated at: $BF:CFE1 BPL
// stated at: $BF:CFE3 LDA
// stated at: $BF:CFE6 CMP
// stated at: $BF:CFE9 BNE
// stated at: $BF:CFEB LDY
// stated at: $BF:CFED DEY
// stated at: $BF:CFEE DEY
// stated at: $BF:CFEF LDA
// stated at: $BF:CFF2 BNE
// stated at: $BF:CFF4 LDY
// stated at: $BF:CFF6 LDA
// stated at: $BF:CFF9 SEC
// stated at: $BF:CFFA SBC
// stated at: $BF:CFFD CMP
// stated at: $BF:D000 BMI
// stated at: $BF:D002 LDA
// stated at: $BF:D005 STA
// stated at: $BF:D008 LDA
// stated at: $BF:D00B BIT
// stated at: $BF:D00E BVS $D016
// stated at: $BF:D010 SEC
// stated at: $BF:D011 SBC
// stated at: $BF:D014 BRA $D01A
// stated at: $BF:D016 CLC
// stated at: $BF:D017 ADC
// stated at: $BF:D01A STA
// stated at: $BF:D01D JSR CODE_BFD195
// stated at: $BF:D020 LDA
// stated at: $BF:D023 STA
// stated at: $BF:D026 JSR CODE_BFD08F
// stated at: $BF:D029 LDX
// stated at: $BF:D02B LDA
// stated at: $BF:D02E BMI CODE_BFD08B
// stated at: $BF:D030 LDA
// stated at: $BF:D033 CMP
// stated at: $BF:D036 BEQ $D03D
// stated at: $BF:D038 JSL CODE_BDF435
// stated at: $BF:D03C RTL
// stated at: $BF:D03D JSL CODE_BDF7D0
// stated at: $BF:D041 BCS CODE_BFD044
// stated at: $BF:D043 RTL
//
// precision: instruction
//
//   $BF:CF53  A6 82        LDX $82
//   $BF:CF55  BD C5 14     LDA $14C5,X
//   $BF:CF58  30 0B        BMI $CF65
//   $BF:CF5A  DE C5 14     DEC $14C5,X
//   $BF:CF5D  D0 06        BNE $CF65
//   $BF:CF5F  A9 30 00     LDA #$0030
//   $BF:CF62  9D A1 11     STA $11A1,X
//   $BF:CF65  20 16 CD     JSR $CD16
//   $BF:CF68  B0 D8        BCS $CF42
//   $BF:CF6A  20 EA D1     JSR $D1EA
//   $BF:CF6D  90 12        BCC $CF81
//   $BF:CF6F  BD 45 0D     LDA $0D45,X
//   $BF:CF72  C9 24 00     CMP #$0024
//   $BF:CF75  F0 2D        BEQ $CFA4
//   $BF:CF77  C9 26 00     CMP #$0026
//   $BF:CF7A  F0 28        BEQ $CFA4
//   $BF:CF7C  C9 27 00     CMP #$0027
//   $BF:CF7F  F0 23        BEQ $CFA4
//   $BF:CF81  20 C3 D1     JSR $D1C3
//   $BF:CF84  90 08        BCC $CF8E
//   $BF:CF86  BD 45 0D     LDA $0D45,X
//   $BF:CF89  C9 22 00     CMP #$0022
//   $BF:CF8C  D0 16        BNE $CFA4
//   $BF:CF8E  BD 71 12     LDA $1271,X
//   $BF:CF91  10 07        BPL $CF9A
//   $BF:CF93  20 0D D3     JSR $D30D
//   $BF:CF96  90 2B        BCC $CFC3
//   $BF:CF98  80 15        BRA $CFAF
//   $BF:CF9A  BD C5 14     LDA $14C5,X
//   $BF:CF9D  30 0B        BMI $CFAA
//   $BF:CF9F  20 AB D2     JSR $D2AB
//   $BF:CFA2  80 09        BRA $CFAD
//   $BF:CFA4  4C 44 D0     JMP $D044
//   $BF:CFA7  4C 4A D0     JMP $D04A
//   $BF:CFAA  20 B0 D2     JSR $D2B0
//   $BF:CFAD  90 14        BCC $CFC3
//   $BF:CFAF  A6 82        LDX $82
//   $BF:CFB1  BD 45 0D     LDA $0D45,X
//   $BF:CFB4  C9 24 00     CMP #$0024
//   $BF:CFB7  F0 EE        BEQ $CFA7
//   $BF:CFB9  C9 26 00     CMP #$0026
//   $BF:CFBC  F0 E9        BEQ $CFA7
//   $BF:CFBE  C9 27 00     CMP #$0027
//   $BF:CFC1  F0 E4        BEQ $CFA7
//   $BF:CFC3  A6 82        LDX $82
//   $BF:CFC5  BD 71 12     LDA $1271,X
//   $BF:CFC8  30 5F        BMI $D029
//   $BF:CFCA  A9 04 00     LDA #$0004
//   $BF:CFCD  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:CFD1  A9 40 00     LDA #$0040
//   $BF:CFD4  22 74 A5 BB  JSL $BB:A574
//   $BF:CFD8  90 4F        BCC $D029
//   $BF:CFDA  A4 88        LDY $88
//   $BF:CFDC  A6 82        LDX $82
//   $BF:CFDE  B9 F1 0E     LDA $0EF1,Y
//   $BF:CFE1  10 46        BPL $D029
//   $BF:CFE3  BD 45 0D     LDA $0D45,X
//   $BF:CFE6  C9 22 00     CMP #$0022
//   $BF:CFE9  D0 3E        BNE $D029
//   $BF:CFEB  A4 88        LDY $88
//   $BF:CFED  88           DEY
//   $BF:CFEE  88           DEY
//   $BF:CFEF  B9 12 05     LDA $0512,Y
//   $BF:CFF2  D0 35        BNE $D029
//   $BF:CFF4  A4 88        LDY $88
//   $BF:CFF6  B9 C1 0B     LDA $0BC1,Y
//   $BF:CFF9  38           SEC
//   $BF:CFFA  FD C1 0B     SBC $0BC1,X
//   $BF:CFFD  C9 04 00     CMP #$0004
//   $BF:D000  30 27        BMI $D029
//   $BF:D002  A9 40 00     LDA #$0040
//   $BF:D005  99 95 15     STA $1595,Y
//   $BF:D008  BD 19 0B     LDA $0B19,X
//   $BF:D00B  3C 69 0C     BIT $0C69,X
//   $BF:D00E  70 06        BVS $D016
//   $BF:D010  38           SEC
//   $BF:D011  E9 08 00     SBC #$0008
//   $BF:D014  80 04        BRA $D01A
//   $BF:D016  18           CLC
//   $BF:D017  69 08 00     ADC #$0008
//   $BF:D01A  99 19 0B     STA $0B19,Y
//   $BF:D01D  20 95 D1     JSR $D195
//   $BF:D020  A9 03 00     LDA #$0003
//   $BF:D023  9D 29 10     STA $1029,X
//   $BF:D026  20 8F D0     JSR $D08F
//   $BF:D029  A6 82        LDX $82
//   $BF:D02B  BD 71 12     LDA $1271,X
//   $BF:D02E  30 5B        BMI $D08B
//   $BF:D030  BD 45 0D     LDA $0D45,X
//   $BF:D033  C9 26 00     CMP #$0026
//   $BF:D036  F0 05        BEQ $D03D
//   $BF:D038  22 35 F4 BD  JSL $BD:F435
//   $BF:D03C  6B           RTL
//   $BF:D03D  22 D0 F7 BD  JSL $BD:F7D0
//   $BF:D041  B0 01        BCS $D044
//   $BF:D043  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCF53_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCF53_M0X0", 0xBFCF53);

    KIT_BLOCK(0xBFCF53, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCF53, 0x82))); // $BF:CF53  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCF53, 0x14C5)));  // $BF:CF55  LDA $14C5,X
    if (kit_branch(cpu, 0xBFCF53, cpu->flag_n)) goto block_CF65;         // $BF:CF58  BMI $CF65

    KIT_BLOCK(0xBFCF5A, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x14C5));                              // $BF:CF5A  DEC $14C5,X
    if (kit_branch(cpu, 0xBFCF5A, !cpu->flag_z)) goto block_CF65;        // $BF:CF5D  BNE $CF65

    KIT_BLOCK(0xBFCF5F, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0030);                                              // $BF:CF5F  LDA #$0030
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:CF62  STA $11A1,X

block_CF65:
    KIT_BLOCK(0xBFCF65, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCD16, 0xBFCF65);                                 // $BF:CF65  JSR $CD16

    KIT_BLOCK(0xBFCF68, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCF68, cpu->flag_c)) KIT_JMP(lbl::CODE_BFCF42, 0xBFCF68); // $BF:CF68  BCS $CF42

    KIT_BLOCK(0xBFCF6A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD1EA, 0xBFCF6A);                                 // $BF:CF6A  JSR $D1EA

    KIT_BLOCK(0xBFCF6D, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCF6D, !cpu->flag_c)) goto block_CF81;        // $BF:CF6D  BCC $CF81

    KIT_BLOCK(0xBFCF6F, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCF6F, 0x0D45))); // $BF:CF6F  LDA $0D45,X
    kit_cmp16(cpu, 0x0024);                                              // $BF:CF72  CMP #$0024
    if (kit_branch(cpu, 0xBFCF6F, cpu->flag_z)) goto block_CFA4;         // $BF:CF75  BEQ $CFA4

    KIT_BLOCK(0xBFCF77, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0026);                                              // $BF:CF77  CMP #$0026
    if (kit_branch(cpu, 0xBFCF77, cpu->flag_z)) goto block_CFA4;         // $BF:CF7A  BEQ $CFA4

    KIT_BLOCK(0xBFCF7C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0027);                                              // $BF:CF7C  CMP #$0027
    if (kit_branch(cpu, 0xBFCF7C, cpu->flag_z)) goto block_CFA4;         // $BF:CF7F  BEQ $CFA4

block_CF81:
    KIT_BLOCK(0xBFCF81, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD1C3, 0xBFCF81);                                 // $BF:CF81  JSR $D1C3

    KIT_BLOCK(0xBFCF84, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCF84, !cpu->flag_c)) goto block_CF8E;        // $BF:CF84  BCC $CF8E

    KIT_BLOCK(0xBFCF86, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCF86, 0x0D45))); // $BF:CF86  LDA $0D45,X
    kit_cmp16(cpu, 0x0022);                                              // $BF:CF89  CMP #$0022
    if (kit_branch(cpu, 0xBFCF86, !cpu->flag_z)) goto block_CFA4;        // $BF:CF8C  BNE $CFA4

block_CF8E:
    KIT_BLOCK(0xBFCF8E, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCF8E, 0x1271)));  // $BF:CF8E  LDA $1271,X
    if (kit_branch(cpu, 0xBFCF8E, !cpu->flag_n)) goto block_CF9A;        // $BF:CF91  BPL $CF9A

    KIT_BLOCK(0xBFCF93, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD30D, 0xBFCF93);                                 // $BF:CF93  JSR $D30D

    KIT_BLOCK(0xBFCF96, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCF96, !cpu->flag_c)) goto block_CFC3;        // $BF:CF96  BCC $CFC3

    KIT_BLOCK(0xBFCF98, kit_cycles(kW16, kW16, {0x80}));
    goto block_CFAF;                                                     // $BF:CF98  BRA $CFAF

block_CF9A:
    KIT_BLOCK(0xBFCF9A, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCF9A, 0x14C5)));  // $BF:CF9A  LDA $14C5,X
    if (kit_branch(cpu, 0xBFCF9A, cpu->flag_n)) goto block_CFAA;         // $BF:CF9D  BMI $CFAA

    KIT_BLOCK(0xBFCF9F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD2AB, 0xBFCF9F);                                 // $BF:CF9F  JSR $D2AB

    KIT_BLOCK(0xBFCFA2, kit_cycles(kW16, kW16, {0x80}));
    goto block_CFAD;                                                     // $BF:CFA2  BRA $CFAD

block_CFA4:
    KIT_BLOCK(0xBFCFA4, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFD044, 0xBFCFA4);                                 // $BF:CFA4  JMP $D044

block_CFA7:
    KIT_BLOCK(0xBFCFA7, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFD04A, 0xBFCFA7);                                 // $BF:CFA7  JMP $D04A

block_CFAA:
    KIT_BLOCK(0xBFCFAA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD2B0, 0xBFCFAA);                                 // $BF:CFAA  JSR $D2B0

block_CFAD:
    KIT_BLOCK(0xBFCFAD, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCFAD, !cpu->flag_c)) goto block_CFC3;        // $BF:CFAD  BCC $CFC3

block_CFAF:
    KIT_BLOCK(0xBFCFAF, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCFAF, 0x82))); // $BF:CFAF  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCFAF, 0x0D45))); // $BF:CFB1  LDA $0D45,X
    kit_cmp16(cpu, 0x0024);                                              // $BF:CFB4  CMP #$0024
    if (kit_branch(cpu, 0xBFCFAF, cpu->flag_z)) goto block_CFA7;         // $BF:CFB7  BEQ $CFA7

    KIT_BLOCK(0xBFCFB9, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0026);                                              // $BF:CFB9  CMP #$0026
    if (kit_branch(cpu, 0xBFCFB9, cpu->flag_z)) goto block_CFA7;         // $BF:CFBC  BEQ $CFA7

    KIT_BLOCK(0xBFCFBE, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0027);                                              // $BF:CFBE  CMP #$0027
    if (kit_branch(cpu, 0xBFCFBE, cpu->flag_z)) goto block_CFA7;         // $BF:CFC1  BEQ $CFA7

block_CFC3:
    KIT_BLOCK(0xBFCFC3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCFC3, 0x82))); // $BF:CFC3  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCFC3, 0x1271))); // $BF:CFC5  LDA $1271,X
    if (kit_branch(cpu, 0xBFCFC3, cpu->flag_n)) goto block_D029;         // $BF:CFC8  BMI $D029

    KIT_BLOCK(0xBFCFCA, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0004);                                              // $BF:CFCA  LDA #$0004
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFCFCD);                                 // $BF:CFCD  JSL $BB:A4C8

    KIT_BLOCK(0xBFCFD1, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0040);                                              // $BF:CFD1  LDA #$0040
    KIT_JSL(lbl::CODE_BBA574, 0xBFCFD4);                                 // $BF:CFD4  JSL $BB:A574

    KIT_BLOCK(0xBFCFD8, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCFD8, !cpu->flag_c)) goto block_D029;        // $BF:CFD8  BCC $D029

    KIT_BLOCK(0xBFCFDA, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xB9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCFDA, 0x88))); // $BF:CFDA  LDY $88
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCFDA, 0x82))); // $BF:CFDC  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCFDA, 0x0EF1))); // $BF:CFDE  LDA $0EF1,Y
    if (kit_branch(cpu, 0xBFCFDA, !cpu->flag_n)) goto block_D029;        // $BF:CFE1  BPL $D029

    KIT_BLOCK(0xBFCFE3, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCFE3, 0x0D45))); // $BF:CFE3  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0022);                             // $BF:CFE6  CMP #$0022
    if (kit_branch(cpu, 0xBFCFE3, !cpu->flag_z)) goto block_D029;        // $BF:CFE9  BNE $D029

    KIT_BLOCK(0xBFCFEB, kit_cycles(kW16, kW16, {0xA4, 0x88, 0x88, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCFEB, 0x88))); // $BF:CFEB  LDY $88
    kit_dey16<kNoFlags>(cpu);                                            // $BF:CFED  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:CFEE  DEY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCFEB, 0x0512))); // $BF:CFEF  LDA $0512,Y
    if (kit_branch(cpu, 0xBFCFEB, !cpu->flag_z)) goto block_D029;        // $BF:CFF2  BNE $D029

    KIT_BLOCK(0xBFCFF4, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x38, 0xFD, 0xC9, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCFF4, 0x88))); // $BF:CFF4  LDY $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCFF4, 0x0BC1))); // $BF:CFF6  LDA $0BC1,Y
    kit_sec(cpu);                                                        // $BF:CFF9  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCFF4, 0x0BC1))); // $BF:CFFA  SBC $0BC1,X
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0004);                             // $BF:CFFD  CMP #$0004
    if (kit_branch(cpu, 0xBFCFF4, cpu->flag_n)) goto block_D029;         // $BF:D000  BMI $D029

    KIT_BLOCK(0xBFD002, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xBD, 0x3C, 0x70}));
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $BF:D002  LDA #$0040
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BF:D005  STA $1595,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD002, 0x0B19))); // $BF:D008  LDA $0B19,X
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD002, 0x0C69))); // $BF:D00B  BIT $0C69,X
    if (kit_branch(cpu, 0xBFD002, cpu->flag_v)) goto block_D016;         // $BF:D00E  BVS $D016

    KIT_BLOCK(0xBFD010, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x80}));
    kit_sec(cpu);                                                        // $BF:D010  SEC
    kit_sbc16(cpu, 0x0008);                                              // $BF:D011  SBC #$0008
    goto block_D01A;                                                     // $BF:D014  BRA $D01A

block_D016:
    KIT_BLOCK(0xBFD016, kit_cycles(kW16, kW16, {0x18, 0x69}));
    kit_clc(cpu);                                                        // $BF:D016  CLC
    kit_adc16(cpu, 0x0008);                                              // $BF:D017  ADC #$0008

block_D01A:
    KIT_BLOCK(0xBFD01A, kit_cycles(kW16, kW16, {0x99, 0x20}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:D01A  STA $0B19,Y
    KIT_JSR(lbl::CODE_BFD195, 0xBFD01D);                                 // $BF:D01D  JSR $D195

    KIT_BLOCK(0xBFD020, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x20}));
    kit_lda16(cpu, 0x0003);                                              // $BF:D020  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D023  STA $1029,X
    KIT_JSR(lbl::CODE_BFD08F, 0xBFD026);                                 // $BF:D026  JSR $D08F

block_D029:
    KIT_BLOCK(0xBFD029, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD029, 0x82))); // $BF:D029  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD029, 0x1271)));  // $BF:D02B  LDA $1271,X
    if (kit_branch(cpu, 0xBFD029, cpu->flag_n)) KIT_JMP(lbl::CODE_BFD08B, 0xBFD02E); // $BF:D02E  BMI $D08B

    KIT_BLOCK(0xBFD030, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD030, 0x0D45))); // $BF:D030  LDA $0D45,X
    kit_cmp16(cpu, 0x0026);                                              // $BF:D033  CMP #$0026
    if (kit_branch(cpu, 0xBFD030, cpu->flag_z)) goto block_D03D;         // $BF:D036  BEQ $D03D

    KIT_BLOCK(0xBFD038, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF435, 0xBFD038);                                 // $BF:D038  JSL $BD:F435

    KIT_BLOCK(0xBFD03C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD03C);                                                   // $BF:D03C  RTL

block_D03D:
    KIT_BLOCK(0xBFD03D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xBFD03D);                                 // $BF:D03D  JSL $BD:F7D0

    KIT_BLOCK(0xBFD041, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD041, cpu->flag_c)) KIT_JMP(lbl::CODE_BFD044, 0xBFD041); // $BF:D041  BCS $D044

    KIT_BLOCK(0xBFD043, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD043);                                                   // $BF:D043  RTL
}
