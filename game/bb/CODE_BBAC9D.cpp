// Horizontally flipped sprite-frame drawer, reached from its two header stubs
// (CODE_BBAC63, CODE_BBAC7E): the unflipped drawer's steps with each x
// offset mirrored (the word at [$5A],Y EOR #$00FF, AND #$00FF: 255 - offset)
// and the x base DP $90 raised by 8 before the small pieces of group 2, so
// that groups 2 and 3 use the raised base.
//
// Bytes reconstructed from the steps, which give every instruction but its
// form; the stated range ($BB:AC9D-$AE16) fixes the length. The four drawers
// are the same steps plus each one's mirroring and base raise, and one set of
// forms fills all four ranges exactly.
//
// free bytes: $BB:AC9D-$AE16 the shortest forms of the steps, and where the four
// drawers' stated extents leave bytes over, one longer form in all four: the y
// offset loaded with 8-bit A, SEC before SBC #$0010, LDA $58 / BMI for the mask
// walk, XBA / LSR A / BCC for bit 8 of x in groups 2 and 3 (stated)
// extent: $BB:AC9D-$AE16, the routine's stated addresses, up to the next label CODE_BBAE17
// stated at: $BB:AE16 RTS
//
// precision: reconstructed
//
//   $BB:AC9D  A5 8E        LDA $8E
//   $BB:AC9F  4A           LSR A
//   $BB:ACA0  4A           LSR A
//   $BB:ACA1  E2 20        SEP #$20
//   $BB:ACA3  AA           TAX
//   $BB:ACA4  65 50        ADC $50
//   $BB:ACA6  30 06        BMI $ACAE
//   $BB:ACA8  C2 20        REP #$20
//   $BB:ACAA  68           PLA
//   $BB:ACAB  4C 37 AA     JMP $AA37
//   $BB:ACAE  8A           TXA
//   $BB:ACAF  4A           LSR A
//   $BB:ACB0  4A           LSR A
//   $BB:ACB1  29 1F        AND #$1F
//   $BB:ACB3  85 6E        STA $6E
//   $BB:ACB5  8A           TXA
//   $BB:ACB6  29 03        AND #$03
//   $BB:ACB8  AA           TAX
//   $BB:ACB9  BD 40 AA     LDA $AA40,X
//   $BB:ACBC  85 58        STA $58
//   $BB:ACBE  A6 8E        LDX $8E
//   $BB:ACC0  18           CLC
//   $BB:ACC1  C6 50        DEC $50
//   $BB:ACC3  30 5D        BMI $AD22
//   $BB:ACC5  B7 5E        LDA [$5E],Y
//   $BB:ACC7  C2 20        REP #$20
//   $BB:ACC9  29 FF 00     AND #$00FF
//   $BB:ACCC  65 92        ADC $92
//   $BB:ACCE  C9 F0 00     CMP #$00F0
//   $BB:ACD1  B0 3A        BCS $AD0D
//   $BB:ACD3  38           SEC
//   $BB:ACD4  E9 10 00     SBC #$0010
//   $BB:ACD7  95 01        STA $01,X
//   $BB:ACD9  B7 5A        LDA [$5A],Y
//   $BB:ACDB  49 FF 00     EOR #$00FF
//   $BB:ACDE  29 FF 00     AND #$00FF
//   $BB:ACE1  18           CLC
//   $BB:ACE2  65 90        ADC $90
//   $BB:ACE4  C9 00 01     CMP #$0100
//   $BB:ACE7  E2 20        SEP #$20
//   $BB:ACE9  95 00        STA $00,X
//   $BB:ACEB  A5 58        LDA $58
//   $BB:ACED  B0 02        BCS $ACF1
//   $BB:ACEF  29 AA        AND #$AA
//   $BB:ACF1  12 6E        ORA ($6E)
//   $BB:ACF3  92 6E        STA ($6E)
//   $BB:ACF5  A5 58        LDA $58
//   $BB:ACF7  30 04        BMI $ACFD
//   $BB:ACF9  0A           ASL A
//   $BB:ACFA  0A           ASL A
//   $BB:ACFB  80 04        BRA $AD01
//   $BB:ACFD  E6 6E        INC $6E
//   $BB:ACFF  A9 03        LDA #$03
//   $BB:AD01  85 58        STA $58
//   $BB:AD03  C2 20        REP #$20
//   $BB:AD05  A5 4E        LDA $4E
//   $BB:AD07  95 02        STA $02,X
//   $BB:AD09  E8           INX
//   $BB:AD0A  E8           INX
//   $BB:AD0B  E8           INX
//   $BB:AD0C  E8           INX
//   $BB:AD0D  18           CLC
//   $BB:AD0E  A5 4E        LDA $4E
//   $BB:AD10  1A           INC A
//   $BB:AD11  1A           INC A
//   $BB:AD12  89 10 00     BIT #$0010
//   $BB:AD15  F0 03        BEQ $AD1A
//   $BB:AD17  69 10 00     ADC #$0010
//   $BB:AD1A  85 4E        STA $4E
//   $BB:AD1C  C8           INY
//   $BB:AD1D  C8           INY
//   $BB:AD1E  E2 20        SEP #$20
//   $BB:AD20  80 9F        BRA $ACC1
//   $BB:AD22  C2 20        REP #$20
//   $BB:AD24  8A           TXA
//   $BB:AD25  4A           LSR A
//   $BB:AD26  4A           LSR A
//   $BB:AD27  E2 20        SEP #$20
//   $BB:AD29  65 51        ADC $51
//   $BB:AD2B  30 08        BMI $AD35
//   $BB:AD2D  C2 20        REP #$20
//   $BB:AD2F  86 8E        STX $8E
//   $BB:AD31  68           PLA
//   $BB:AD32  4C 37 AA     JMP $AA37
//   $BB:AD35  A5 52        LDA $52
//   $BB:AD37  18           CLC
//   $BB:AD38  65 4C        ADC $4C
//   $BB:AD3A  85 4E        STA $4E
//   $BB:AD3C  C2 20        REP #$20
//   $BB:AD3E  A5 90        LDA $90
//   $BB:AD40  18           CLC
//   $BB:AD41  69 08 00     ADC #$0008
//   $BB:AD44  85 90        STA $90
//   $BB:AD46  E2 20        SEP #$20
//   $BB:AD48  C6 51        DEC $51
//   $BB:AD4A  30 54        BMI $ADA0
//   $BB:AD4C  B7 5E        LDA [$5E],Y
//   $BB:AD4E  C2 20        REP #$20
//   $BB:AD50  29 FF 00     AND #$00FF
//   $BB:AD53  18           CLC
//   $BB:AD54  65 92        ADC $92
//   $BB:AD56  C9 F0 00     CMP #$00F0
//   $BB:AD59  B0 3D        BCS $AD98
//   $BB:AD5B  38           SEC
//   $BB:AD5C  E9 10 00     SBC #$0010
//   $BB:AD5F  95 01        STA $01,X
//   $BB:AD61  B7 5A        LDA [$5A],Y
//   $BB:AD63  49 FF 00     EOR #$00FF
//   $BB:AD66  29 FF 00     AND #$00FF
//   $BB:AD69  18           CLC
//   $BB:AD6A  65 90        ADC $90
//   $BB:AD6C  E2 20        SEP #$20
//   $BB:AD6E  95 00        STA $00,X
//   $BB:AD70  EB           XBA
//   $BB:AD71  4A           LSR A
//   $BB:AD72  90 1A        BCC $AD8E
//   $BB:AD74  C2 20        REP #$20
//   $BB:AD76  86 6C        STX $6C
//   $BB:AD78  8A           TXA
//   $BB:AD79  29 FC 01     AND #$01FC
//   $BB:AD7C  4A           LSR A
//   $BB:AD7D  4A           LSR A
//   $BB:AD7E  AA           TAX
//   $BB:AD7F  4A           LSR A
//   $BB:AD80  4A           LSR A
//   $BB:AD81  E2 20        SEP #$20
//   $BB:AD83  85 6E        STA $6E
//   $BB:AD85  BD 44 AA     LDA $AA44,X
//   $BB:AD88  12 6E        ORA ($6E)
//   $BB:AD8A  92 6E        STA ($6E)
//   $BB:AD8C  A6 6C        LDX $6C
//   $BB:AD8E  C2 20        REP #$20
//   $BB:AD90  A5 4E        LDA $4E
//   $BB:AD92  95 02        STA $02,X
//   $BB:AD94  E8           INX
//   $BB:AD95  E8           INX
//   $BB:AD96  E8           INX
//   $BB:AD97  E8           INX
//   $BB:AD98  E6 4E        INC $4E
//   $BB:AD9A  C8           INY
//   $BB:AD9B  C8           INY
//   $BB:AD9C  E2 20        SEP #$20
//   $BB:AD9E  80 A8        BRA $AD48
//   $BB:ADA0  C2 20        REP #$20
//   $BB:ADA2  8A           TXA
//   $BB:ADA3  4A           LSR A
//   $BB:ADA4  4A           LSR A
//   $BB:ADA5  E2 20        SEP #$20
//   $BB:ADA7  65 53        ADC $53
//   $BB:ADA9  30 08        BMI $ADB3
//   $BB:ADAB  C2 20        REP #$20
//   $BB:ADAD  86 8E        STX $8E
//   $BB:ADAF  68           PLA
//   $BB:ADB0  4C 37 AA     JMP $AA37
//   $BB:ADB3  A5 54        LDA $54
//   $BB:ADB5  18           CLC
//   $BB:ADB6  65 4C        ADC $4C
//   $BB:ADB8  85 4E        STA $4E
//   $BB:ADBA  C6 53        DEC $53
//   $BB:ADBC  30 54        BMI $AE12
//   $BB:ADBE  B7 5E        LDA [$5E],Y
//   $BB:ADC0  C2 20        REP #$20
//   $BB:ADC2  29 FF 00     AND #$00FF
//   $BB:ADC5  18           CLC
//   $BB:ADC6  65 92        ADC $92
//   $BB:ADC8  C9 F0 00     CMP #$00F0
//   $BB:ADCB  B0 3D        BCS $AE0A
//   $BB:ADCD  38           SEC
//   $BB:ADCE  E9 10 00     SBC #$0010
//   $BB:ADD1  95 01        STA $01,X
//   $BB:ADD3  B7 5A        LDA [$5A],Y
//   $BB:ADD5  49 FF 00     EOR #$00FF
//   $BB:ADD8  29 FF 00     AND #$00FF
//   $BB:ADDB  18           CLC
//   $BB:ADDC  65 90        ADC $90
//   $BB:ADDE  E2 20        SEP #$20
//   $BB:ADE0  95 00        STA $00,X
//   $BB:ADE2  EB           XBA
//   $BB:ADE3  4A           LSR A
//   $BB:ADE4  90 1A        BCC $AE00
//   $BB:ADE6  C2 20        REP #$20
//   $BB:ADE8  86 6C        STX $6C
//   $BB:ADEA  8A           TXA
//   $BB:ADEB  29 FC 01     AND #$01FC
//   $BB:ADEE  4A           LSR A
//   $BB:ADEF  4A           LSR A
//   $BB:ADF0  AA           TAX
//   $BB:ADF1  4A           LSR A
//   $BB:ADF2  4A           LSR A
//   $BB:ADF3  E2 20        SEP #$20
//   $BB:ADF5  85 6E        STA $6E
//   $BB:ADF7  BD 44 AA     LDA $AA44,X
//   $BB:ADFA  12 6E        ORA ($6E)
//   $BB:ADFC  92 6E        STA ($6E)
//   $BB:ADFE  A6 6C        LDX $6C
//   $BB:AE00  C2 20        REP #$20
//   $BB:AE02  A5 4E        LDA $4E
//   $BB:AE04  95 02        STA $02,X
//   $BB:AE06  E8           INX
//   $BB:AE07  E8           INX
//   $BB:AE08  E8           INX
//   $BB:AE09  E8           INX
//   $BB:AE0A  E6 4E        INC $4E
//   $BB:AE0C  C8           INY
//   $BB:AE0D  C8           INY
//   $BB:AE0E  E2 20        SEP #$20
//   $BB:AE10  80 A8        BRA $ADBA
//   $BB:AE12  C2 20        REP #$20
//   $BB:AE14  86 8E        STX $8E
//   $BB:AE16  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBAC9D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBAC9D_M0X0", 0xBBAC9D);

    KIT_BLOCK(0xBBAC9D, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0xAA, 0x65, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAC9D, 0x8E))); // $BB:AC9D  LDA $8E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AC9F  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:ACA0  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:ACA1  SEP #$20
    kit_tax16<kNoFlags>(cpu);                                            // $BB:ACA3  TAX
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAC9D, 0x50)));          // $BB:ACA4  ADC $50
    if (kit_branch(cpu, 0xBBAC9D, cpu->flag_n)) goto block_ACAE;         // $BB:ACA6  BMI $ACAE

    KIT_BLOCK(0xBBACA8, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:ACA8  REP #$20
    kit_pla16(cpu);                                                      // $BB:ACAA  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBACAB);                                 // $BB:ACAB  JMP $AA37

block_ACAE:
    KIT_BLOCK(0xBBACAE, kit_cycles(kW8, kW16, {0x8A, 0x4A, 0x4A, 0x29, 0x85, 0x8A, 0x29, 0xAA, 0xBD, 0x85, 0xA6, 0x18}));
    kit_txa8<kNoFlags>(cpu);                                             // $BB:ACAE  TXA
    kit_lsr_a8<kNoFlags>(cpu);                                           // $BB:ACAF  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                           // $BB:ACB0  LSR A
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $BB:ACB1  AND #$1F
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBACAE, 0x6E), cpu->a);                 // $BB:ACB3  STA $6E
    kit_txa8<kNoFlags>(cpu);                                             // $BB:ACB5  TXA
    kit_and8<kNoFlags>(cpu, 0x03);                                       // $BB:ACB6  AND #$03
    kit_tax16<kNoFlags>(cpu);                                            // $BB:ACB8  TAX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBACAE, 0xAA40))); // $BB:ACB9  LDA $AA40,X
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBACAE, 0x58), cpu->a);                 // $BB:ACBC  STA $58
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBACAE, 0x8E))); // $BB:ACBE  LDX $8E
    kit_clc(cpu);                                                        // $BB:ACC0  CLC

block_ACC1:
    KIT_BLOCK(0xBBACC1, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBACC1, 0x50));                        // $BB:ACC1  DEC $50
    if (kit_branch(cpu, 0xBBACC1, cpu->flag_n)) goto block_AD22;         // $BB:ACC3  BMI $AD22

    KIT_BLOCK(0xBBACC5, kit_cycles(kW8, kW16, {0xB7, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x65, 0xC9, 0xB0}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBACC5, 0x5E))); // $BB:ACC5  LDA [$5E],Y
    kit_rep(cpu, 0x20);                                                  // $BB:ACC7  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:ACC9  AND #$00FF
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBACC5, 0x92))); // $BB:ACCC  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:ACCE  CMP #$00F0
    if (kit_branch(cpu, 0xBBACC5, cpu->flag_c)) goto block_AD0D;         // $BB:ACD1  BCS $AD0D

    KIT_BLOCK(0xBBACD3, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x49, 0x29, 0x18, 0x65, 0xC9, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xA5, 0xB0}));
    kit_sec(cpu);                                                        // $BB:ACD3  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:ACD4  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBACD3, 0x01), cpu->a);              // $BB:ACD7  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBACD3, 0x5A))); // $BB:ACD9  LDA [$5A],Y
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $BB:ACDB  EOR #$00FF
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:ACDE  AND #$00FF
    kit_clc(cpu);                                                        // $BB:ACE1  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBACD3, 0x90))); // $BB:ACE2  ADC $90
    kit_cmp16(cpu, 0x0100);                                              // $BB:ACE4  CMP #$0100
    kit_sep(cpu, 0x20);                                                  // $BB:ACE7  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBACD3, 0x00), cpu->a);               // $BB:ACE9  STA $00,X
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBACD3, 0x58))); // $BB:ACEB  LDA $58
    if (kit_branch(cpu, 0xBBACD3, cpu->flag_c)) goto block_ACF1;         // $BB:ACED  BCS $ACF1

    KIT_BLOCK(0xBBACEF, kit_cycles(kW8, kW16, {0x29}));
    kit_and8<kNoFlags>(cpu, 0xAA);                                       // $BB:ACEF  AND #$AA

block_ACF1:
    KIT_BLOCK(0xBBACF1, kit_cycles(kW8, kW16, {0x12, 0x92, 0xA5, 0x30}));
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBACF1, 0x6E))); // $BB:ACF1  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBACF1, 0x6E), cpu->a);             // $BB:ACF3  STA ($6E)
    kit_lda8<kFlagN>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBACF1, 0x58)));  // $BB:ACF5  LDA $58
    if (kit_branch(cpu, 0xBBACF1, cpu->flag_n)) goto block_ACFD;         // $BB:ACF7  BMI $ACFD

    KIT_BLOCK(0xBBACF9, kit_cycles(kW8, kW16, {0x0A, 0x0A, 0x80}));
    kit_asl_a8<kNoFlags>(cpu);                                           // $BB:ACF9  ASL A
    kit_asl_a8(cpu);                                                     // $BB:ACFA  ASL A
    goto block_AD01;                                                     // $BB:ACFB  BRA $AD01

block_ACFD:
    KIT_BLOCK(0xBBACFD, kit_cycles(kW8, kW16, {0xE6, 0xA9}));
    kit_inc8<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBACFD, 0x6E));              // $BB:ACFD  INC $6E
    kit_lda8(cpu, 0x03);                                                 // $BB:ACFF  LDA #$03

block_AD01:
    KIT_BLOCK(0xBBAD01, kit_cycles(kW8, kW16, {0x85, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAD01, 0x58), cpu->a);                 // $BB:AD01  STA $58
    kit_rep(cpu, 0x20);                                                  // $BB:AD03  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAD01, 0x4E))); // $BB:AD05  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAD01, 0x02), cpu->a);              // $BB:AD07  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AD09  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AD0A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AD0B  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AD0C  INX

block_AD0D:
    KIT_BLOCK(0xBBAD0D, kit_cycles(kW16, kW16, {0x18, 0xA5, 0x1A, 0x1A, 0x89, 0xF0}));
    kit_clc(cpu);                                                        // $BB:AD0D  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAD0D, 0x4E))); // $BB:AD0E  LDA $4E
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:AD10  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:AD11  INC A
    kit_bit_imm16(cpu, 0x0010);                                          // $BB:AD12  BIT #$0010
    if (kit_branch(cpu, 0xBBAD0D, cpu->flag_z)) goto block_AD1A;         // $BB:AD15  BEQ $AD1A

    KIT_BLOCK(0xBBAD17, kit_cycles(kW16, kW16, {0x69}));
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $BB:AD17  ADC #$0010

block_AD1A:
    KIT_BLOCK(0xBBAD1A, kit_cycles(kW16, kW16, {0x85, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAD1A, 0x4E), cpu->a);                // $BB:AD1A  STA $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:AD1C  INY
    kit_iny16(cpu);                                                      // $BB:AD1D  INY
    kit_sep(cpu, 0x20);                                                  // $BB:AD1E  SEP #$20
    goto block_ACC1;                                                     // $BB:AD20  BRA $ACC1

block_AD22:
    KIT_BLOCK(0xBBAD22, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x65, 0x30}));
    kit_rep(cpu, 0x20);                                                  // $BB:AD22  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AD24  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AD25  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AD26  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AD27  SEP #$20
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAD22, 0x51)));          // $BB:AD29  ADC $51
    if (kit_branch(cpu, 0xBBAD22, cpu->flag_n)) goto block_AD35;         // $BB:AD2B  BMI $AD35

    KIT_BLOCK(0xBBAD2D, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:AD2D  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAD2D, 0x8E), cpu->x);                // $BB:AD2F  STX $8E
    kit_pla16(cpu);                                                      // $BB:AD31  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBAD32);                                 // $BB:AD32  JMP $AA37

block_AD35:
    KIT_BLOCK(0xBBAD35, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xE2}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAD35, 0x52))); // $BB:AD35  LDA $52
    kit_clc(cpu);                                                        // $BB:AD37  CLC
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAD35, 0x4C)));          // $BB:AD38  ADC $4C
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAD35, 0x4E), cpu->a);                 // $BB:AD3A  STA $4E
    kit_rep(cpu, 0x20);                                                  // $BB:AD3C  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAD35, 0x90))); // $BB:AD3E  LDA $90
    kit_clc(cpu);                                                        // $BB:AD40  CLC
    kit_adc16(cpu, 0x0008);                                              // $BB:AD41  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAD35, 0x90), cpu->a);                // $BB:AD44  STA $90
    kit_sep(cpu, 0x20);                                                  // $BB:AD46  SEP #$20

block_AD48:
    KIT_BLOCK(0xBBAD48, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBAD48, 0x51));                        // $BB:AD48  DEC $51
    if (kit_branch(cpu, 0xBBAD48, cpu->flag_n)) goto block_ADA0;         // $BB:AD4A  BMI $ADA0

    KIT_BLOCK(0xBBAD4C, kit_cycles(kW8, kW16, {0xB7, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAD4C, 0x5E))); // $BB:AD4C  LDA [$5E],Y
    kit_rep(cpu, 0x20);                                                  // $BB:AD4E  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AD50  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AD53  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAD4C, 0x92))); // $BB:AD54  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:AD56  CMP #$00F0
    if (kit_branch(cpu, 0xBBAD4C, cpu->flag_c)) goto block_AD98;         // $BB:AD59  BCS $AD98

    KIT_BLOCK(0xBBAD5B, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x49, 0x29, 0x18, 0x65, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xEB, 0x4A, 0x90}));
    kit_sec(cpu);                                                        // $BB:AD5B  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:AD5C  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAD5B, 0x01), cpu->a);              // $BB:AD5F  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAD5B, 0x5A))); // $BB:AD61  LDA [$5A],Y
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AD63  EOR #$00FF
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AD66  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AD69  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAD5B, 0x90)));        // $BB:AD6A  ADC $90
    kit_sep(cpu, 0x20);                                                  // $BB:AD6C  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBAD5B, 0x00), cpu->a);               // $BB:AD6E  STA $00,X
    kit_xba<kNoFlags>(cpu);                                              // $BB:AD70  XBA
    kit_lsr_a8(cpu);                                                     // $BB:AD71  LSR A
    if (kit_branch(cpu, 0xBBAD5B, !cpu->flag_c)) goto block_AD8E;        // $BB:AD72  BCC $AD8E

    KIT_BLOCK(0xBBAD74, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x8A, 0x29, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x85, 0xBD, 0x12, 0x92, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $BB:AD74  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAD74, 0x6C), cpu->x);                // $BB:AD76  STX $6C
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AD78  TXA
    kit_and16<kNoFlags>(cpu, 0x01FC);                                    // $BB:AD79  AND #$01FC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AD7C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AD7D  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AD7E  TAX
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AD7F  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AD80  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AD81  SEP #$20
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAD74, 0x6E), cpu->a);                 // $BB:AD83  STA $6E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBAD74, 0xAA44))); // $BB:AD85  LDA $AA44,X
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBAD74, 0x6E))); // $BB:AD88  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBAD74, 0x6E), cpu->a);             // $BB:AD8A  STA ($6E)
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAD74, 0x6C)));        // $BB:AD8C  LDX $6C

block_AD8E:
    KIT_BLOCK(0xBBAD8E, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_rep(cpu, 0x20);                                                  // $BB:AD8E  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAD8E, 0x4E))); // $BB:AD90  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAD8E, 0x02), cpu->a);              // $BB:AD92  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AD94  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AD95  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AD96  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AD97  INX

block_AD98:
    KIT_BLOCK(0xBBAD98, kit_cycles(kW16, kW16, {0xE6, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBAD98, 0x4E));             // $BB:AD98  INC $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:AD9A  INY
    kit_iny16(cpu);                                                      // $BB:AD9B  INY
    kit_sep(cpu, 0x20);                                                  // $BB:AD9C  SEP #$20
    goto block_AD48;                                                     // $BB:AD9E  BRA $AD48

block_ADA0:
    KIT_BLOCK(0xBBADA0, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x65, 0x30}));
    kit_rep(cpu, 0x20);                                                  // $BB:ADA0  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BB:ADA2  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:ADA3  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:ADA4  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:ADA5  SEP #$20
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBADA0, 0x53)));          // $BB:ADA7  ADC $53
    if (kit_branch(cpu, 0xBBADA0, cpu->flag_n)) goto block_ADB3;         // $BB:ADA9  BMI $ADB3

    KIT_BLOCK(0xBBADAB, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:ADAB  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBADAB, 0x8E), cpu->x);                // $BB:ADAD  STX $8E
    kit_pla16(cpu);                                                      // $BB:ADAF  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBADB0);                                 // $BB:ADB0  JMP $AA37

block_ADB3:
    KIT_BLOCK(0xBBADB3, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0x85}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBADB3, 0x54))); // $BB:ADB3  LDA $54
    kit_clc(cpu);                                                        // $BB:ADB5  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBADB3, 0x4C))); // $BB:ADB6  ADC $4C
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBADB3, 0x4E), cpu->a);                 // $BB:ADB8  STA $4E

block_ADBA:
    KIT_BLOCK(0xBBADBA, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBADBA, 0x53));                        // $BB:ADBA  DEC $53
    if (kit_branch(cpu, 0xBBADBA, cpu->flag_n)) goto block_AE12;         // $BB:ADBC  BMI $AE12

    KIT_BLOCK(0xBBADBE, kit_cycles(kW8, kW16, {0xB7, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBADBE, 0x5E))); // $BB:ADBE  LDA [$5E],Y
    kit_rep(cpu, 0x20);                                                  // $BB:ADC0  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:ADC2  AND #$00FF
    kit_clc(cpu);                                                        // $BB:ADC5  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBADBE, 0x92))); // $BB:ADC6  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:ADC8  CMP #$00F0
    if (kit_branch(cpu, 0xBBADBE, cpu->flag_c)) goto block_AE0A;         // $BB:ADCB  BCS $AE0A

    KIT_BLOCK(0xBBADCD, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x49, 0x29, 0x18, 0x65, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xEB, 0x4A, 0x90}));
    kit_sec(cpu);                                                        // $BB:ADCD  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:ADCE  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBADCD, 0x01), cpu->a);              // $BB:ADD1  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBADCD, 0x5A))); // $BB:ADD3  LDA [$5A],Y
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $BB:ADD5  EOR #$00FF
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:ADD8  AND #$00FF
    kit_clc(cpu);                                                        // $BB:ADDB  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBADCD, 0x90)));        // $BB:ADDC  ADC $90
    kit_sep(cpu, 0x20);                                                  // $BB:ADDE  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBADCD, 0x00), cpu->a);               // $BB:ADE0  STA $00,X
    kit_xba<kNoFlags>(cpu);                                              // $BB:ADE2  XBA
    kit_lsr_a8(cpu);                                                     // $BB:ADE3  LSR A
    if (kit_branch(cpu, 0xBBADCD, !cpu->flag_c)) goto block_AE00;        // $BB:ADE4  BCC $AE00

    KIT_BLOCK(0xBBADE6, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x8A, 0x29, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x85, 0xBD, 0x12, 0x92, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $BB:ADE6  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBADE6, 0x6C), cpu->x);                // $BB:ADE8  STX $6C
    kit_txa16<kNoFlags>(cpu);                                            // $BB:ADEA  TXA
    kit_and16<kNoFlags>(cpu, 0x01FC);                                    // $BB:ADEB  AND #$01FC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:ADEE  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:ADEF  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:ADF0  TAX
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:ADF1  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:ADF2  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:ADF3  SEP #$20
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBADE6, 0x6E), cpu->a);                 // $BB:ADF5  STA $6E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBADE6, 0xAA44))); // $BB:ADF7  LDA $AA44,X
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBADE6, 0x6E))); // $BB:ADFA  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBADE6, 0x6E), cpu->a);             // $BB:ADFC  STA ($6E)
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBADE6, 0x6C)));        // $BB:ADFE  LDX $6C

block_AE00:
    KIT_BLOCK(0xBBAE00, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_rep(cpu, 0x20);                                                  // $BB:AE00  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAE00, 0x4E))); // $BB:AE02  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAE00, 0x02), cpu->a);              // $BB:AE04  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AE06  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AE07  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AE08  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AE09  INX

block_AE0A:
    KIT_BLOCK(0xBBAE0A, kit_cycles(kW16, kW16, {0xE6, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBAE0A, 0x4E));             // $BB:AE0A  INC $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:AE0C  INY
    kit_iny16(cpu);                                                      // $BB:AE0D  INY
    kit_sep(cpu, 0x20);                                                  // $BB:AE0E  SEP #$20
    goto block_ADBA;                                                     // $BB:AE10  BRA $ADBA

block_AE12:
    KIT_BLOCK(0xBBAE12, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x60}));
    kit_rep(cpu, 0x20);                                                  // $BB:AE12  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAE12, 0x8E), cpu->x);                // $BB:AE14  STX $8E
    KIT_RTS(0xBBAE16);                                                   // $BB:AE16  RTS
}
