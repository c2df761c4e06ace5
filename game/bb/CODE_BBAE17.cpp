// Vertically flipped sprite-frame drawer: loads the long header itself (the
// words at [$5A] + 0, 2, 4, 6 into DP $50-$57, Y = 8), then the unflipped
// drawer's steps with each y offset mirrored (the byte at [$5E],Y EOR #$FF:
// 255 - offset) and the y base DP $92 raised by 8 before the small pieces of
// group 2, so that groups 2 and 3 use the raised base.
//
// Bytes reconstructed from the steps, which give every instruction but its
// form; the stated range ($BB:AE17-$AFAC) fixes the length. The four drawers
// are the same steps plus each one's mirroring and base raise, and one set of
// forms fills all four ranges exactly.
//
// free bytes: $BB:AE17-$AFAC the shortest forms of the steps, and where the four
// drawers' stated extents leave bytes over, one longer form in all four: the y
// offset loaded with 8-bit A, SEC before SBC #$0010, LDA $58 / BMI for the mask
// walk, XBA / LSR A / BCC for bit 8 of x in groups 2 and 3 (stated)
// extent: $BB:AE17-$AFAC, the routine's stated addresses, up to the next label CODE_BBAFAD
//
// precision: reconstructed
//
//   $BB:AE17  A0 00 00     LDY #$0000
//   $BB:AE1A  B7 5A        LDA [$5A],Y
//   $BB:AE1C  85 50        STA $50
//   $BB:AE1E  A0 02 00     LDY #$0002
//   $BB:AE21  B7 5A        LDA [$5A],Y
//   $BB:AE23  85 52        STA $52
//   $BB:AE25  A0 04 00     LDY #$0004
//   $BB:AE28  B7 5A        LDA [$5A],Y
//   $BB:AE2A  85 54        STA $54
//   $BB:AE2C  A0 06 00     LDY #$0006
//   $BB:AE2F  B7 5A        LDA [$5A],Y
//   $BB:AE31  85 56        STA $56
//   $BB:AE33  A0 08 00     LDY #$0008
//   $BB:AE36  A5 8E        LDA $8E
//   $BB:AE38  4A           LSR A
//   $BB:AE39  4A           LSR A
//   $BB:AE3A  E2 20        SEP #$20
//   $BB:AE3C  AA           TAX
//   $BB:AE3D  65 50        ADC $50
//   $BB:AE3F  30 06        BMI $AE47
//   $BB:AE41  C2 20        REP #$20
//   $BB:AE43  68           PLA
//   $BB:AE44  4C 37 AA     JMP $AA37
//   $BB:AE47  8A           TXA
//   $BB:AE48  4A           LSR A
//   $BB:AE49  4A           LSR A
//   $BB:AE4A  29 1F        AND #$1F
//   $BB:AE4C  85 6E        STA $6E
//   $BB:AE4E  8A           TXA
//   $BB:AE4F  29 03        AND #$03
//   $BB:AE51  AA           TAX
//   $BB:AE52  BD 40 AA     LDA $AA40,X
//   $BB:AE55  85 58        STA $58
//   $BB:AE57  A6 8E        LDX $8E
//   $BB:AE59  18           CLC
//   $BB:AE5A  C6 50        DEC $50
//   $BB:AE5C  30 5C        BMI $AEBA
//   $BB:AE5E  B7 5E        LDA [$5E],Y
//   $BB:AE60  49 FF        EOR #$FF
//   $BB:AE62  C2 20        REP #$20
//   $BB:AE64  29 FF 00     AND #$00FF
//   $BB:AE67  65 92        ADC $92
//   $BB:AE69  C9 F0 00     CMP #$00F0
//   $BB:AE6C  B0 37        BCS $AEA5
//   $BB:AE6E  38           SEC
//   $BB:AE6F  E9 10 00     SBC #$0010
//   $BB:AE72  95 01        STA $01,X
//   $BB:AE74  B7 5A        LDA [$5A],Y
//   $BB:AE76  29 FF 00     AND #$00FF
//   $BB:AE79  18           CLC
//   $BB:AE7A  65 90        ADC $90
//   $BB:AE7C  C9 00 01     CMP #$0100
//   $BB:AE7F  E2 20        SEP #$20
//   $BB:AE81  95 00        STA $00,X
//   $BB:AE83  A5 58        LDA $58
//   $BB:AE85  B0 02        BCS $AE89
//   $BB:AE87  29 AA        AND #$AA
//   $BB:AE89  12 6E        ORA ($6E)
//   $BB:AE8B  92 6E        STA ($6E)
//   $BB:AE8D  A5 58        LDA $58
//   $BB:AE8F  30 04        BMI $AE95
//   $BB:AE91  0A           ASL A
//   $BB:AE92  0A           ASL A
//   $BB:AE93  80 04        BRA $AE99
//   $BB:AE95  E6 6E        INC $6E
//   $BB:AE97  A9 03        LDA #$03
//   $BB:AE99  85 58        STA $58
//   $BB:AE9B  C2 20        REP #$20
//   $BB:AE9D  A5 4E        LDA $4E
//   $BB:AE9F  95 02        STA $02,X
//   $BB:AEA1  E8           INX
//   $BB:AEA2  E8           INX
//   $BB:AEA3  E8           INX
//   $BB:AEA4  E8           INX
//   $BB:AEA5  18           CLC
//   $BB:AEA6  A5 4E        LDA $4E
//   $BB:AEA8  1A           INC A
//   $BB:AEA9  1A           INC A
//   $BB:AEAA  89 10 00     BIT #$0010
//   $BB:AEAD  F0 03        BEQ $AEB2
//   $BB:AEAF  69 10 00     ADC #$0010
//   $BB:AEB2  85 4E        STA $4E
//   $BB:AEB4  C8           INY
//   $BB:AEB5  C8           INY
//   $BB:AEB6  E2 20        SEP #$20
//   $BB:AEB8  80 A0        BRA $AE5A
//   $BB:AEBA  C2 20        REP #$20
//   $BB:AEBC  8A           TXA
//   $BB:AEBD  4A           LSR A
//   $BB:AEBE  4A           LSR A
//   $BB:AEBF  E2 20        SEP #$20
//   $BB:AEC1  65 51        ADC $51
//   $BB:AEC3  30 08        BMI $AECD
//   $BB:AEC5  C2 20        REP #$20
//   $BB:AEC7  86 8E        STX $8E
//   $BB:AEC9  68           PLA
//   $BB:AECA  4C 37 AA     JMP $AA37
//   $BB:AECD  A5 52        LDA $52
//   $BB:AECF  18           CLC
//   $BB:AED0  65 4C        ADC $4C
//   $BB:AED2  85 4E        STA $4E
//   $BB:AED4  C2 20        REP #$20
//   $BB:AED6  A5 92        LDA $92
//   $BB:AED8  18           CLC
//   $BB:AED9  69 08 00     ADC #$0008
//   $BB:AEDC  85 92        STA $92
//   $BB:AEDE  E2 20        SEP #$20
//   $BB:AEE0  C6 51        DEC $51
//   $BB:AEE2  30 53        BMI $AF37
//   $BB:AEE4  B7 5E        LDA [$5E],Y
//   $BB:AEE6  49 FF        EOR #$FF
//   $BB:AEE8  C2 20        REP #$20
//   $BB:AEEA  29 FF 00     AND #$00FF
//   $BB:AEED  18           CLC
//   $BB:AEEE  65 92        ADC $92
//   $BB:AEF0  C9 F0 00     CMP #$00F0
//   $BB:AEF3  B0 3A        BCS $AF2F
//   $BB:AEF5  38           SEC
//   $BB:AEF6  E9 10 00     SBC #$0010
//   $BB:AEF9  95 01        STA $01,X
//   $BB:AEFB  B7 5A        LDA [$5A],Y
//   $BB:AEFD  29 FF 00     AND #$00FF
//   $BB:AF00  18           CLC
//   $BB:AF01  65 90        ADC $90
//   $BB:AF03  E2 20        SEP #$20
//   $BB:AF05  95 00        STA $00,X
//   $BB:AF07  EB           XBA
//   $BB:AF08  4A           LSR A
//   $BB:AF09  90 1A        BCC $AF25
//   $BB:AF0B  C2 20        REP #$20
//   $BB:AF0D  86 6C        STX $6C
//   $BB:AF0F  8A           TXA
//   $BB:AF10  29 FC 01     AND #$01FC
//   $BB:AF13  4A           LSR A
//   $BB:AF14  4A           LSR A
//   $BB:AF15  AA           TAX
//   $BB:AF16  4A           LSR A
//   $BB:AF17  4A           LSR A
//   $BB:AF18  E2 20        SEP #$20
//   $BB:AF1A  85 6E        STA $6E
//   $BB:AF1C  BD 44 AA     LDA $AA44,X
//   $BB:AF1F  12 6E        ORA ($6E)
//   $BB:AF21  92 6E        STA ($6E)
//   $BB:AF23  A6 6C        LDX $6C
//   $BB:AF25  C2 20        REP #$20
//   $BB:AF27  A5 4E        LDA $4E
//   $BB:AF29  95 02        STA $02,X
//   $BB:AF2B  E8           INX
//   $BB:AF2C  E8           INX
//   $BB:AF2D  E8           INX
//   $BB:AF2E  E8           INX
//   $BB:AF2F  E6 4E        INC $4E
//   $BB:AF31  C8           INY
//   $BB:AF32  C8           INY
//   $BB:AF33  E2 20        SEP #$20
//   $BB:AF35  80 A9        BRA $AEE0
//   $BB:AF37  C2 20        REP #$20
//   $BB:AF39  8A           TXA
//   $BB:AF3A  4A           LSR A
//   $BB:AF3B  4A           LSR A
//   $BB:AF3C  E2 20        SEP #$20
//   $BB:AF3E  65 53        ADC $53
//   $BB:AF40  30 08        BMI $AF4A
//   $BB:AF42  C2 20        REP #$20
//   $BB:AF44  86 8E        STX $8E
//   $BB:AF46  68           PLA
//   $BB:AF47  4C 37 AA     JMP $AA37
//   $BB:AF4A  A5 54        LDA $54
//   $BB:AF4C  18           CLC
//   $BB:AF4D  65 4C        ADC $4C
//   $BB:AF4F  85 4E        STA $4E
//   $BB:AF51  C6 53        DEC $53
//   $BB:AF53  30 53        BMI $AFA8
//   $BB:AF55  B7 5E        LDA [$5E],Y
//   $BB:AF57  49 FF        EOR #$FF
//   $BB:AF59  C2 20        REP #$20
//   $BB:AF5B  29 FF 00     AND #$00FF
//   $BB:AF5E  18           CLC
//   $BB:AF5F  65 92        ADC $92
//   $BB:AF61  C9 F0 00     CMP #$00F0
//   $BB:AF64  B0 3A        BCS $AFA0
//   $BB:AF66  38           SEC
//   $BB:AF67  E9 10 00     SBC #$0010
//   $BB:AF6A  95 01        STA $01,X
//   $BB:AF6C  B7 5A        LDA [$5A],Y
//   $BB:AF6E  29 FF 00     AND #$00FF
//   $BB:AF71  18           CLC
//   $BB:AF72  65 90        ADC $90
//   $BB:AF74  E2 20        SEP #$20
//   $BB:AF76  95 00        STA $00,X
//   $BB:AF78  EB           XBA
//   $BB:AF79  4A           LSR A
//   $BB:AF7A  90 1A        BCC $AF96
//   $BB:AF7C  C2 20        REP #$20
//   $BB:AF7E  86 6C        STX $6C
//   $BB:AF80  8A           TXA
//   $BB:AF81  29 FC 01     AND #$01FC
//   $BB:AF84  4A           LSR A
//   $BB:AF85  4A           LSR A
//   $BB:AF86  AA           TAX
//   $BB:AF87  4A           LSR A
//   $BB:AF88  4A           LSR A
//   $BB:AF89  E2 20        SEP #$20
//   $BB:AF8B  85 6E        STA $6E
//   $BB:AF8D  BD 44 AA     LDA $AA44,X
//   $BB:AF90  12 6E        ORA ($6E)
//   $BB:AF92  92 6E        STA ($6E)
//   $BB:AF94  A6 6C        LDX $6C
//   $BB:AF96  C2 20        REP #$20
//   $BB:AF98  A5 4E        LDA $4E
//   $BB:AF9A  95 02        STA $02,X
//   $BB:AF9C  E8           INX
//   $BB:AF9D  E8           INX
//   $BB:AF9E  E8           INX
//   $BB:AF9F  E8           INX
//   $BB:AFA0  E6 4E        INC $4E
//   $BB:AFA2  C8           INY
//   $BB:AFA3  C8           INY
//   $BB:AFA4  E2 20        SEP #$20
//   $BB:AFA6  80 A9        BRA $AF51
//   $BB:AFA8  C2 20        REP #$20
//   $BB:AFAA  86 8E        STX $8E
//   $BB:AFAC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBAE17_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBAE17_M0X0", 0xBBAE17);

    KIT_BLOCK(0xBBAE17, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xA5, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0xAA, 0x65, 0x30}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BB:AE17  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAE17, 0x5A))); // $BB:AE1A  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAE17, 0x50), cpu->a);                // $BB:AE1C  STA $50
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BB:AE1E  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAE17, 0x5A))); // $BB:AE21  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAE17, 0x52), cpu->a);                // $BB:AE23  STA $52
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BB:AE25  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAE17, 0x5A))); // $BB:AE28  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAE17, 0x54), cpu->a);                // $BB:AE2A  STA $54
    kit_ldy16<kNoFlags>(cpu, 0x0006);                                    // $BB:AE2C  LDY #$0006
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAE17, 0x5A))); // $BB:AE2F  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAE17, 0x56), cpu->a);                // $BB:AE31  STA $56
    kit_ldy16<kNoFlags>(cpu, 0x0008);                                    // $BB:AE33  LDY #$0008
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAE17, 0x8E))); // $BB:AE36  LDA $8E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AE38  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AE39  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AE3A  SEP #$20
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AE3C  TAX
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAE17, 0x50)));          // $BB:AE3D  ADC $50
    if (kit_branch(cpu, 0xBBAE17, cpu->flag_n)) goto block_AE47;         // $BB:AE3F  BMI $AE47

    KIT_BLOCK(0xBBAE41, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:AE41  REP #$20
    kit_pla16(cpu);                                                      // $BB:AE43  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBAE44);                                 // $BB:AE44  JMP $AA37

block_AE47:
    KIT_BLOCK(0xBBAE47, kit_cycles(kW8, kW16, {0x8A, 0x4A, 0x4A, 0x29, 0x85, 0x8A, 0x29, 0xAA, 0xBD, 0x85, 0xA6, 0x18}));
    kit_txa8<kNoFlags>(cpu);                                             // $BB:AE47  TXA
    kit_lsr_a8<kNoFlags>(cpu);                                           // $BB:AE48  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                           // $BB:AE49  LSR A
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $BB:AE4A  AND #$1F
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAE47, 0x6E), cpu->a);                 // $BB:AE4C  STA $6E
    kit_txa8<kNoFlags>(cpu);                                             // $BB:AE4E  TXA
    kit_and8<kNoFlags>(cpu, 0x03);                                       // $BB:AE4F  AND #$03
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AE51  TAX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBAE47, 0xAA40))); // $BB:AE52  LDA $AA40,X
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAE47, 0x58), cpu->a);                 // $BB:AE55  STA $58
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAE47, 0x8E))); // $BB:AE57  LDX $8E
    kit_clc(cpu);                                                        // $BB:AE59  CLC

block_AE5A:
    KIT_BLOCK(0xBBAE5A, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBAE5A, 0x50));                        // $BB:AE5A  DEC $50
    if (kit_branch(cpu, 0xBBAE5A, cpu->flag_n)) goto block_AEBA;         // $BB:AE5C  BMI $AEBA

    KIT_BLOCK(0xBBAE5E, kit_cycles(kW8, kW16, {0xB7, 0x49, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x65, 0xC9, 0xB0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAE5E, 0x5E))); // $BB:AE5E  LDA [$5E],Y
    kit_eor8(cpu, 0xFF);                                                 // $BB:AE60  EOR #$FF
    kit_rep(cpu, 0x20);                                                  // $BB:AE62  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AE64  AND #$00FF
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAE5E, 0x92))); // $BB:AE67  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:AE69  CMP #$00F0
    if (kit_branch(cpu, 0xBBAE5E, cpu->flag_c)) goto block_AEA5;         // $BB:AE6C  BCS $AEA5

    KIT_BLOCK(0xBBAE6E, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x29, 0x18, 0x65, 0xC9, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xA5, 0xB0}));
    kit_sec(cpu);                                                        // $BB:AE6E  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:AE6F  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAE6E, 0x01), cpu->a);              // $BB:AE72  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAE6E, 0x5A))); // $BB:AE74  LDA [$5A],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AE76  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AE79  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAE6E, 0x90))); // $BB:AE7A  ADC $90
    kit_cmp16(cpu, 0x0100);                                              // $BB:AE7C  CMP #$0100
    kit_sep(cpu, 0x20);                                                  // $BB:AE7F  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBAE6E, 0x00), cpu->a);               // $BB:AE81  STA $00,X
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAE6E, 0x58))); // $BB:AE83  LDA $58
    if (kit_branch(cpu, 0xBBAE6E, cpu->flag_c)) goto block_AE89;         // $BB:AE85  BCS $AE89

    KIT_BLOCK(0xBBAE87, kit_cycles(kW8, kW16, {0x29}));
    kit_and8<kNoFlags>(cpu, 0xAA);                                       // $BB:AE87  AND #$AA

block_AE89:
    KIT_BLOCK(0xBBAE89, kit_cycles(kW8, kW16, {0x12, 0x92, 0xA5, 0x30}));
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBAE89, 0x6E))); // $BB:AE89  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBAE89, 0x6E), cpu->a);             // $BB:AE8B  STA ($6E)
    kit_lda8<kFlagN>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAE89, 0x58)));  // $BB:AE8D  LDA $58
    if (kit_branch(cpu, 0xBBAE89, cpu->flag_n)) goto block_AE95;         // $BB:AE8F  BMI $AE95

    KIT_BLOCK(0xBBAE91, kit_cycles(kW8, kW16, {0x0A, 0x0A, 0x80}));
    kit_asl_a8<kNoFlags>(cpu);                                           // $BB:AE91  ASL A
    kit_asl_a8(cpu);                                                     // $BB:AE92  ASL A
    goto block_AE99;                                                     // $BB:AE93  BRA $AE99

block_AE95:
    KIT_BLOCK(0xBBAE95, kit_cycles(kW8, kW16, {0xE6, 0xA9}));
    kit_inc8<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBAE95, 0x6E));              // $BB:AE95  INC $6E
    kit_lda8(cpu, 0x03);                                                 // $BB:AE97  LDA #$03

block_AE99:
    KIT_BLOCK(0xBBAE99, kit_cycles(kW8, kW16, {0x85, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAE99, 0x58), cpu->a);                 // $BB:AE99  STA $58
    kit_rep(cpu, 0x20);                                                  // $BB:AE9B  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAE99, 0x4E))); // $BB:AE9D  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAE99, 0x02), cpu->a);              // $BB:AE9F  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AEA1  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AEA2  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AEA3  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AEA4  INX

block_AEA5:
    KIT_BLOCK(0xBBAEA5, kit_cycles(kW16, kW16, {0x18, 0xA5, 0x1A, 0x1A, 0x89, 0xF0}));
    kit_clc(cpu);                                                        // $BB:AEA5  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAEA5, 0x4E))); // $BB:AEA6  LDA $4E
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:AEA8  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:AEA9  INC A
    kit_bit_imm16(cpu, 0x0010);                                          // $BB:AEAA  BIT #$0010
    if (kit_branch(cpu, 0xBBAEA5, cpu->flag_z)) goto block_AEB2;         // $BB:AEAD  BEQ $AEB2

    KIT_BLOCK(0xBBAEAF, kit_cycles(kW16, kW16, {0x69}));
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $BB:AEAF  ADC #$0010

block_AEB2:
    KIT_BLOCK(0xBBAEB2, kit_cycles(kW16, kW16, {0x85, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAEB2, 0x4E), cpu->a);                // $BB:AEB2  STA $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:AEB4  INY
    kit_iny16(cpu);                                                      // $BB:AEB5  INY
    kit_sep(cpu, 0x20);                                                  // $BB:AEB6  SEP #$20
    goto block_AE5A;                                                     // $BB:AEB8  BRA $AE5A

block_AEBA:
    KIT_BLOCK(0xBBAEBA, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x65, 0x30}));
    kit_rep(cpu, 0x20);                                                  // $BB:AEBA  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AEBC  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AEBD  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AEBE  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AEBF  SEP #$20
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAEBA, 0x51)));          // $BB:AEC1  ADC $51
    if (kit_branch(cpu, 0xBBAEBA, cpu->flag_n)) goto block_AECD;         // $BB:AEC3  BMI $AECD

    KIT_BLOCK(0xBBAEC5, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:AEC5  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAEC5, 0x8E), cpu->x);                // $BB:AEC7  STX $8E
    kit_pla16(cpu);                                                      // $BB:AEC9  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBAECA);                                 // $BB:AECA  JMP $AA37

block_AECD:
    KIT_BLOCK(0xBBAECD, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xE2}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAECD, 0x52))); // $BB:AECD  LDA $52
    kit_clc(cpu);                                                        // $BB:AECF  CLC
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAECD, 0x4C)));          // $BB:AED0  ADC $4C
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAECD, 0x4E), cpu->a);                 // $BB:AED2  STA $4E
    kit_rep(cpu, 0x20);                                                  // $BB:AED4  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAECD, 0x92))); // $BB:AED6  LDA $92
    kit_clc(cpu);                                                        // $BB:AED8  CLC
    kit_adc16(cpu, 0x0008);                                              // $BB:AED9  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAECD, 0x92), cpu->a);                // $BB:AEDC  STA $92
    kit_sep(cpu, 0x20);                                                  // $BB:AEDE  SEP #$20

block_AEE0:
    KIT_BLOCK(0xBBAEE0, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBAEE0, 0x51));                        // $BB:AEE0  DEC $51
    if (kit_branch(cpu, 0xBBAEE0, cpu->flag_n)) goto block_AF37;         // $BB:AEE2  BMI $AF37

    KIT_BLOCK(0xBBAEE4, kit_cycles(kW8, kW16, {0xB7, 0x49, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAEE4, 0x5E))); // $BB:AEE4  LDA [$5E],Y
    kit_eor8(cpu, 0xFF);                                                 // $BB:AEE6  EOR #$FF
    kit_rep(cpu, 0x20);                                                  // $BB:AEE8  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AEEA  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AEED  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAEE4, 0x92))); // $BB:AEEE  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:AEF0  CMP #$00F0
    if (kit_branch(cpu, 0xBBAEE4, cpu->flag_c)) goto block_AF2F;         // $BB:AEF3  BCS $AF2F

    KIT_BLOCK(0xBBAEF5, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x29, 0x18, 0x65, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xEB, 0x4A, 0x90}));
    kit_sec(cpu);                                                        // $BB:AEF5  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:AEF6  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAEF5, 0x01), cpu->a);              // $BB:AEF9  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAEF5, 0x5A))); // $BB:AEFB  LDA [$5A],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AEFD  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AF00  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAEF5, 0x90)));        // $BB:AF01  ADC $90
    kit_sep(cpu, 0x20);                                                  // $BB:AF03  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBAEF5, 0x00), cpu->a);               // $BB:AF05  STA $00,X
    kit_xba<kNoFlags>(cpu);                                              // $BB:AF07  XBA
    kit_lsr_a8(cpu);                                                     // $BB:AF08  LSR A
    if (kit_branch(cpu, 0xBBAEF5, !cpu->flag_c)) goto block_AF25;        // $BB:AF09  BCC $AF25

    KIT_BLOCK(0xBBAF0B, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x8A, 0x29, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x85, 0xBD, 0x12, 0x92, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $BB:AF0B  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAF0B, 0x6C), cpu->x);                // $BB:AF0D  STX $6C
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AF0F  TXA
    kit_and16<kNoFlags>(cpu, 0x01FC);                                    // $BB:AF10  AND #$01FC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AF13  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AF14  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AF15  TAX
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AF16  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AF17  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AF18  SEP #$20
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAF0B, 0x6E), cpu->a);                 // $BB:AF1A  STA $6E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBAF0B, 0xAA44))); // $BB:AF1C  LDA $AA44,X
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBAF0B, 0x6E))); // $BB:AF1F  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBAF0B, 0x6E), cpu->a);             // $BB:AF21  STA ($6E)
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAF0B, 0x6C)));        // $BB:AF23  LDX $6C

block_AF25:
    KIT_BLOCK(0xBBAF25, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_rep(cpu, 0x20);                                                  // $BB:AF25  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAF25, 0x4E))); // $BB:AF27  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAF25, 0x02), cpu->a);              // $BB:AF29  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AF2B  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AF2C  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AF2D  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AF2E  INX

block_AF2F:
    KIT_BLOCK(0xBBAF2F, kit_cycles(kW16, kW16, {0xE6, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBAF2F, 0x4E));             // $BB:AF2F  INC $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:AF31  INY
    kit_iny16(cpu);                                                      // $BB:AF32  INY
    kit_sep(cpu, 0x20);                                                  // $BB:AF33  SEP #$20
    goto block_AEE0;                                                     // $BB:AF35  BRA $AEE0

block_AF37:
    KIT_BLOCK(0xBBAF37, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x65, 0x30}));
    kit_rep(cpu, 0x20);                                                  // $BB:AF37  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AF39  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AF3A  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AF3B  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AF3C  SEP #$20
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAF37, 0x53)));          // $BB:AF3E  ADC $53
    if (kit_branch(cpu, 0xBBAF37, cpu->flag_n)) goto block_AF4A;         // $BB:AF40  BMI $AF4A

    KIT_BLOCK(0xBBAF42, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:AF42  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAF42, 0x8E), cpu->x);                // $BB:AF44  STX $8E
    kit_pla16(cpu);                                                      // $BB:AF46  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBAF47);                                 // $BB:AF47  JMP $AA37

block_AF4A:
    KIT_BLOCK(0xBBAF4A, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0x85}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAF4A, 0x54))); // $BB:AF4A  LDA $54
    kit_clc(cpu);                                                        // $BB:AF4C  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAF4A, 0x4C))); // $BB:AF4D  ADC $4C
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAF4A, 0x4E), cpu->a);                 // $BB:AF4F  STA $4E

block_AF51:
    KIT_BLOCK(0xBBAF51, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBAF51, 0x53));                        // $BB:AF51  DEC $53
    if (kit_branch(cpu, 0xBBAF51, cpu->flag_n)) goto block_AFA8;         // $BB:AF53  BMI $AFA8

    KIT_BLOCK(0xBBAF55, kit_cycles(kW8, kW16, {0xB7, 0x49, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAF55, 0x5E))); // $BB:AF55  LDA [$5E],Y
    kit_eor8(cpu, 0xFF);                                                 // $BB:AF57  EOR #$FF
    kit_rep(cpu, 0x20);                                                  // $BB:AF59  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AF5B  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AF5E  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAF55, 0x92))); // $BB:AF5F  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:AF61  CMP #$00F0
    if (kit_branch(cpu, 0xBBAF55, cpu->flag_c)) goto block_AFA0;         // $BB:AF64  BCS $AFA0

    KIT_BLOCK(0xBBAF66, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x29, 0x18, 0x65, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xEB, 0x4A, 0x90}));
    kit_sec(cpu);                                                        // $BB:AF66  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:AF67  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAF66, 0x01), cpu->a);              // $BB:AF6A  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAF66, 0x5A))); // $BB:AF6C  LDA [$5A],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AF6E  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AF71  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAF66, 0x90)));        // $BB:AF72  ADC $90
    kit_sep(cpu, 0x20);                                                  // $BB:AF74  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBAF66, 0x00), cpu->a);               // $BB:AF76  STA $00,X
    kit_xba<kNoFlags>(cpu);                                              // $BB:AF78  XBA
    kit_lsr_a8(cpu);                                                     // $BB:AF79  LSR A
    if (kit_branch(cpu, 0xBBAF66, !cpu->flag_c)) goto block_AF96;        // $BB:AF7A  BCC $AF96

    KIT_BLOCK(0xBBAF7C, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x8A, 0x29, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x85, 0xBD, 0x12, 0x92, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $BB:AF7C  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAF7C, 0x6C), cpu->x);                // $BB:AF7E  STX $6C
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AF80  TXA
    kit_and16<kNoFlags>(cpu, 0x01FC);                                    // $BB:AF81  AND #$01FC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AF84  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AF85  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AF86  TAX
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AF87  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AF88  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AF89  SEP #$20
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAF7C, 0x6E), cpu->a);                 // $BB:AF8B  STA $6E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBAF7C, 0xAA44))); // $BB:AF8D  LDA $AA44,X
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBAF7C, 0x6E))); // $BB:AF90  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBAF7C, 0x6E), cpu->a);             // $BB:AF92  STA ($6E)
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAF7C, 0x6C)));        // $BB:AF94  LDX $6C

block_AF96:
    KIT_BLOCK(0xBBAF96, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_rep(cpu, 0x20);                                                  // $BB:AF96  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAF96, 0x4E))); // $BB:AF98  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAF96, 0x02), cpu->a);              // $BB:AF9A  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AF9C  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AF9D  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AF9E  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AF9F  INX

block_AFA0:
    KIT_BLOCK(0xBBAFA0, kit_cycles(kW16, kW16, {0xE6, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBAFA0, 0x4E));             // $BB:AFA0  INC $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:AFA2  INY
    kit_iny16(cpu);                                                      // $BB:AFA3  INY
    kit_sep(cpu, 0x20);                                                  // $BB:AFA4  SEP #$20
    goto block_AF51;                                                     // $BB:AFA6  BRA $AF51

block_AFA8:
    KIT_BLOCK(0xBBAFA8, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x60}));
    kit_rep(cpu, 0x20);                                                  // $BB:AFA8  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAFA8, 0x8E), cpu->x);                // $BB:AFAA  STX $8E
    KIT_RTS(0xBBAFAC);                                                   // $BB:AFAC  RTS
}
