// Unflipped sprite-frame drawer: the frame definition whose header an entry
// stub loaded (DP $50-$54, Y = the first piece) becomes OAM entries at
// OamWritePointer: the large pieces of group 1 first (both high-table bits
// of each entry walked by the mask in DP $58 and the byte index in DP $6E),
// then the small pieces of groups 2 and 3 from their own tile offsets (only
// the x bit 8, from the table at $BB:AA44). Each group is drawn only when it
// fits before entry 127; otherwise the drawer stores its OAM pointer (after
// group 1), pulls its own return address and jumps to CODE_BBAA37, which
// ends the drawing pass. A piece whose y sum is $F0 or more uses no entry but
// still steps the tile and Y.
//
// Bytes reconstructed from the steps, which give every instruction but its
// form; the stated range ($BB:AAFE-$AC62) fixes the length. The four drawers
// are the same steps plus each one's mirroring and base raise, and one set of
// forms fills all four ranges exactly.
//
// free bytes: $BB:AAFE-$AC62 the shortest forms of the steps, and where the four
// drawers' stated extents leave bytes over, one longer form in all four: the y
// offset loaded with 8-bit A, SEC before SBC #$0010, LDA $58 / BMI for the mask
// walk, XBA / LSR A / BCC for bit 8 of x in groups 2 and 3 (stated)
// extent: $BB:AAFE-$AC62, the routine's stated addresses, up to the next label CODE_BBAC63
//
// precision: reconstructed
//
//   $BB:AAFE  A5 8E        LDA $8E
//   $BB:AB00  4A           LSR A
//   $BB:AB01  4A           LSR A
//   $BB:AB02  E2 20        SEP #$20
//   $BB:AB04  AA           TAX
//   $BB:AB05  65 50        ADC $50
//   $BB:AB07  30 06        BMI $AB0F
//   $BB:AB09  C2 20        REP #$20
//   $BB:AB0B  68           PLA
//   $BB:AB0C  4C 37 AA     JMP $AA37
//   $BB:AB0F  8A           TXA
//   $BB:AB10  4A           LSR A
//   $BB:AB11  4A           LSR A
//   $BB:AB12  29 1F        AND #$1F
//   $BB:AB14  85 6E        STA $6E
//   $BB:AB16  8A           TXA
//   $BB:AB17  29 03        AND #$03
//   $BB:AB19  AA           TAX
//   $BB:AB1A  BD 40 AA     LDA $AA40,X
//   $BB:AB1D  85 58        STA $58
//   $BB:AB1F  A6 8E        LDX $8E
//   $BB:AB21  18           CLC
//   $BB:AB22  C6 50        DEC $50
//   $BB:AB24  30 5A        BMI $AB80
//   $BB:AB26  B7 5E        LDA [$5E],Y
//   $BB:AB28  C2 20        REP #$20
//   $BB:AB2A  29 FF 00     AND #$00FF
//   $BB:AB2D  65 92        ADC $92
//   $BB:AB2F  C9 F0 00     CMP #$00F0
//   $BB:AB32  B0 37        BCS $AB6B
//   $BB:AB34  38           SEC
//   $BB:AB35  E9 10 00     SBC #$0010
//   $BB:AB38  95 01        STA $01,X
//   $BB:AB3A  B7 5A        LDA [$5A],Y
//   $BB:AB3C  29 FF 00     AND #$00FF
//   $BB:AB3F  18           CLC
//   $BB:AB40  65 90        ADC $90
//   $BB:AB42  C9 00 01     CMP #$0100
//   $BB:AB45  E2 20        SEP #$20
//   $BB:AB47  95 00        STA $00,X
//   $BB:AB49  A5 58        LDA $58
//   $BB:AB4B  B0 02        BCS $AB4F
//   $BB:AB4D  29 AA        AND #$AA
//   $BB:AB4F  12 6E        ORA ($6E)
//   $BB:AB51  92 6E        STA ($6E)
//   $BB:AB53  A5 58        LDA $58
//   $BB:AB55  30 04        BMI $AB5B
//   $BB:AB57  0A           ASL A
//   $BB:AB58  0A           ASL A
//   $BB:AB59  80 04        BRA $AB5F
//   $BB:AB5B  E6 6E        INC $6E
//   $BB:AB5D  A9 03        LDA #$03
//   $BB:AB5F  85 58        STA $58
//   $BB:AB61  C2 20        REP #$20
//   $BB:AB63  A5 4E        LDA $4E
//   $BB:AB65  95 02        STA $02,X
//   $BB:AB67  E8           INX
//   $BB:AB68  E8           INX
//   $BB:AB69  E8           INX
//   $BB:AB6A  E8           INX
//   $BB:AB6B  18           CLC
//   $BB:AB6C  A5 4E        LDA $4E
//   $BB:AB6E  1A           INC A
//   $BB:AB6F  1A           INC A
//   $BB:AB70  89 10 00     BIT #$0010
//   $BB:AB73  F0 03        BEQ $AB78
//   $BB:AB75  69 10 00     ADC #$0010
//   $BB:AB78  85 4E        STA $4E
//   $BB:AB7A  C8           INY
//   $BB:AB7B  C8           INY
//   $BB:AB7C  E2 20        SEP #$20
//   $BB:AB7E  80 A2        BRA $AB22
//   $BB:AB80  C2 20        REP #$20
//   $BB:AB82  8A           TXA
//   $BB:AB83  4A           LSR A
//   $BB:AB84  4A           LSR A
//   $BB:AB85  E2 20        SEP #$20
//   $BB:AB87  65 51        ADC $51
//   $BB:AB89  30 08        BMI $AB93
//   $BB:AB8B  C2 20        REP #$20
//   $BB:AB8D  86 8E        STX $8E
//   $BB:AB8F  68           PLA
//   $BB:AB90  4C 37 AA     JMP $AA37
//   $BB:AB93  A5 4C        LDA $4C
//   $BB:AB95  18           CLC
//   $BB:AB96  65 52        ADC $52
//   $BB:AB98  85 4E        STA $4E
//   $BB:AB9A  C6 51        DEC $51
//   $BB:AB9C  30 51        BMI $ABEF
//   $BB:AB9E  B7 5E        LDA [$5E],Y
//   $BB:ABA0  C2 20        REP #$20
//   $BB:ABA2  29 FF 00     AND #$00FF
//   $BB:ABA5  18           CLC
//   $BB:ABA6  65 92        ADC $92
//   $BB:ABA8  C9 F0 00     CMP #$00F0
//   $BB:ABAB  B0 3A        BCS $ABE7
//   $BB:ABAD  38           SEC
//   $BB:ABAE  E9 10 00     SBC #$0010
//   $BB:ABB1  95 01        STA $01,X
//   $BB:ABB3  B7 5A        LDA [$5A],Y
//   $BB:ABB5  29 FF 00     AND #$00FF
//   $BB:ABB8  18           CLC
//   $BB:ABB9  65 90        ADC $90
//   $BB:ABBB  E2 20        SEP #$20
//   $BB:ABBD  95 00        STA $00,X
//   $BB:ABBF  EB           XBA
//   $BB:ABC0  4A           LSR A
//   $BB:ABC1  90 1A        BCC $ABDD
//   $BB:ABC3  C2 20        REP #$20
//   $BB:ABC5  86 6C        STX $6C
//   $BB:ABC7  8A           TXA
//   $BB:ABC8  29 FC 01     AND #$01FC
//   $BB:ABCB  4A           LSR A
//   $BB:ABCC  4A           LSR A
//   $BB:ABCD  AA           TAX
//   $BB:ABCE  4A           LSR A
//   $BB:ABCF  4A           LSR A
//   $BB:ABD0  E2 20        SEP #$20
//   $BB:ABD2  85 6E        STA $6E
//   $BB:ABD4  BD 44 AA     LDA $AA44,X
//   $BB:ABD7  12 6E        ORA ($6E)
//   $BB:ABD9  92 6E        STA ($6E)
//   $BB:ABDB  A6 6C        LDX $6C
//   $BB:ABDD  C2 20        REP #$20
//   $BB:ABDF  A5 4E        LDA $4E
//   $BB:ABE1  95 02        STA $02,X
//   $BB:ABE3  E8           INX
//   $BB:ABE4  E8           INX
//   $BB:ABE5  E8           INX
//   $BB:ABE6  E8           INX
//   $BB:ABE7  E6 4E        INC $4E
//   $BB:ABE9  C8           INY
//   $BB:ABEA  C8           INY
//   $BB:ABEB  E2 20        SEP #$20
//   $BB:ABED  80 AB        BRA $AB9A
//   $BB:ABEF  C2 20        REP #$20
//   $BB:ABF1  8A           TXA
//   $BB:ABF2  4A           LSR A
//   $BB:ABF3  4A           LSR A
//   $BB:ABF4  E2 20        SEP #$20
//   $BB:ABF6  65 53        ADC $53
//   $BB:ABF8  30 08        BMI $AC02
//   $BB:ABFA  C2 20        REP #$20
//   $BB:ABFC  86 8E        STX $8E
//   $BB:ABFE  68           PLA
//   $BB:ABFF  4C 37 AA     JMP $AA37
//   $BB:AC02  A5 4C        LDA $4C
//   $BB:AC04  18           CLC
//   $BB:AC05  65 54        ADC $54
//   $BB:AC07  85 4E        STA $4E
//   $BB:AC09  C6 53        DEC $53
//   $BB:AC0B  30 51        BMI $AC5E
//   $BB:AC0D  B7 5E        LDA [$5E],Y
//   $BB:AC0F  C2 20        REP #$20
//   $BB:AC11  29 FF 00     AND #$00FF
//   $BB:AC14  18           CLC
//   $BB:AC15  65 92        ADC $92
//   $BB:AC17  C9 F0 00     CMP #$00F0
//   $BB:AC1A  B0 3A        BCS $AC56
//   $BB:AC1C  38           SEC
//   $BB:AC1D  E9 10 00     SBC #$0010
//   $BB:AC20  95 01        STA $01,X
//   $BB:AC22  B7 5A        LDA [$5A],Y
//   $BB:AC24  29 FF 00     AND #$00FF
//   $BB:AC27  18           CLC
//   $BB:AC28  65 90        ADC $90
//   $BB:AC2A  E2 20        SEP #$20
//   $BB:AC2C  95 00        STA $00,X
//   $BB:AC2E  EB           XBA
//   $BB:AC2F  4A           LSR A
//   $BB:AC30  90 1A        BCC $AC4C
//   $BB:AC32  C2 20        REP #$20
//   $BB:AC34  86 6C        STX $6C
//   $BB:AC36  8A           TXA
//   $BB:AC37  29 FC 01     AND #$01FC
//   $BB:AC3A  4A           LSR A
//   $BB:AC3B  4A           LSR A
//   $BB:AC3C  AA           TAX
//   $BB:AC3D  4A           LSR A
//   $BB:AC3E  4A           LSR A
//   $BB:AC3F  E2 20        SEP #$20
//   $BB:AC41  85 6E        STA $6E
//   $BB:AC43  BD 44 AA     LDA $AA44,X
//   $BB:AC46  12 6E        ORA ($6E)
//   $BB:AC48  92 6E        STA ($6E)
//   $BB:AC4A  A6 6C        LDX $6C
//   $BB:AC4C  C2 20        REP #$20
//   $BB:AC4E  A5 4E        LDA $4E
//   $BB:AC50  95 02        STA $02,X
//   $BB:AC52  E8           INX
//   $BB:AC53  E8           INX
//   $BB:AC54  E8           INX
//   $BB:AC55  E8           INX
//   $BB:AC56  E6 4E        INC $4E
//   $BB:AC58  C8           INY
//   $BB:AC59  C8           INY
//   $BB:AC5A  E2 20        SEP #$20
//   $BB:AC5C  80 AB        BRA $AC09
//   $BB:AC5E  C2 20        REP #$20
//   $BB:AC60  86 8E        STX $8E
//   $BB:AC62  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBAAFE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBAAFE_M0X0", 0xBBAAFE);

    KIT_BLOCK(0xBBAAFE, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0xAA, 0x65, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAAFE, 0x8E))); // $BB:AAFE  LDA $8E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AB00  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AB01  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AB02  SEP #$20
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AB04  TAX
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAAFE, 0x50)));          // $BB:AB05  ADC $50
    if (kit_branch(cpu, 0xBBAAFE, cpu->flag_n)) goto block_AB0F;         // $BB:AB07  BMI $AB0F

    KIT_BLOCK(0xBBAB09, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:AB09  REP #$20
    kit_pla16(cpu);                                                      // $BB:AB0B  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBAB0C);                                 // $BB:AB0C  JMP $AA37

block_AB0F:
    KIT_BLOCK(0xBBAB0F, kit_cycles(kW8, kW16, {0x8A, 0x4A, 0x4A, 0x29, 0x85, 0x8A, 0x29, 0xAA, 0xBD, 0x85, 0xA6, 0x18}));
    kit_txa8<kNoFlags>(cpu);                                             // $BB:AB0F  TXA
    kit_lsr_a8<kNoFlags>(cpu);                                           // $BB:AB10  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                           // $BB:AB11  LSR A
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $BB:AB12  AND #$1F
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAB0F, 0x6E), cpu->a);                 // $BB:AB14  STA $6E
    kit_txa8<kNoFlags>(cpu);                                             // $BB:AB16  TXA
    kit_and8<kNoFlags>(cpu, 0x03);                                       // $BB:AB17  AND #$03
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AB19  TAX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBAB0F, 0xAA40))); // $BB:AB1A  LDA $AA40,X
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAB0F, 0x58), cpu->a);                 // $BB:AB1D  STA $58
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAB0F, 0x8E))); // $BB:AB1F  LDX $8E
    kit_clc(cpu);                                                        // $BB:AB21  CLC

block_AB22:
    KIT_BLOCK(0xBBAB22, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBAB22, 0x50));                        // $BB:AB22  DEC $50
    if (kit_branch(cpu, 0xBBAB22, cpu->flag_n)) goto block_AB80;         // $BB:AB24  BMI $AB80

    KIT_BLOCK(0xBBAB26, kit_cycles(kW8, kW16, {0xB7, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x65, 0xC9, 0xB0}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAB26, 0x5E))); // $BB:AB26  LDA [$5E],Y
    kit_rep(cpu, 0x20);                                                  // $BB:AB28  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AB2A  AND #$00FF
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAB26, 0x92))); // $BB:AB2D  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:AB2F  CMP #$00F0
    if (kit_branch(cpu, 0xBBAB26, cpu->flag_c)) goto block_AB6B;         // $BB:AB32  BCS $AB6B

    KIT_BLOCK(0xBBAB34, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x29, 0x18, 0x65, 0xC9, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xA5, 0xB0}));
    kit_sec(cpu);                                                        // $BB:AB34  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:AB35  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAB34, 0x01), cpu->a);              // $BB:AB38  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAB34, 0x5A))); // $BB:AB3A  LDA [$5A],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AB3C  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AB3F  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAB34, 0x90))); // $BB:AB40  ADC $90
    kit_cmp16(cpu, 0x0100);                                              // $BB:AB42  CMP #$0100
    kit_sep(cpu, 0x20);                                                  // $BB:AB45  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBAB34, 0x00), cpu->a);               // $BB:AB47  STA $00,X
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAB34, 0x58))); // $BB:AB49  LDA $58
    if (kit_branch(cpu, 0xBBAB34, cpu->flag_c)) goto block_AB4F;         // $BB:AB4B  BCS $AB4F

    KIT_BLOCK(0xBBAB4D, kit_cycles(kW8, kW16, {0x29}));
    kit_and8<kNoFlags>(cpu, 0xAA);                                       // $BB:AB4D  AND #$AA

block_AB4F:
    KIT_BLOCK(0xBBAB4F, kit_cycles(kW8, kW16, {0x12, 0x92, 0xA5, 0x30}));
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBAB4F, 0x6E))); // $BB:AB4F  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBAB4F, 0x6E), cpu->a);             // $BB:AB51  STA ($6E)
    kit_lda8<kFlagN>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAB4F, 0x58)));  // $BB:AB53  LDA $58
    if (kit_branch(cpu, 0xBBAB4F, cpu->flag_n)) goto block_AB5B;         // $BB:AB55  BMI $AB5B

    KIT_BLOCK(0xBBAB57, kit_cycles(kW8, kW16, {0x0A, 0x0A, 0x80}));
    kit_asl_a8<kNoFlags>(cpu);                                           // $BB:AB57  ASL A
    kit_asl_a8(cpu);                                                     // $BB:AB58  ASL A
    goto block_AB5F;                                                     // $BB:AB59  BRA $AB5F

block_AB5B:
    KIT_BLOCK(0xBBAB5B, kit_cycles(kW8, kW16, {0xE6, 0xA9}));
    kit_inc8<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBAB5B, 0x6E));              // $BB:AB5B  INC $6E
    kit_lda8(cpu, 0x03);                                                 // $BB:AB5D  LDA #$03

block_AB5F:
    KIT_BLOCK(0xBBAB5F, kit_cycles(kW8, kW16, {0x85, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAB5F, 0x58), cpu->a);                 // $BB:AB5F  STA $58
    kit_rep(cpu, 0x20);                                                  // $BB:AB61  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAB5F, 0x4E))); // $BB:AB63  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAB5F, 0x02), cpu->a);              // $BB:AB65  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AB67  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AB68  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AB69  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AB6A  INX

block_AB6B:
    KIT_BLOCK(0xBBAB6B, kit_cycles(kW16, kW16, {0x18, 0xA5, 0x1A, 0x1A, 0x89, 0xF0}));
    kit_clc(cpu);                                                        // $BB:AB6B  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAB6B, 0x4E))); // $BB:AB6C  LDA $4E
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:AB6E  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:AB6F  INC A
    kit_bit_imm16(cpu, 0x0010);                                          // $BB:AB70  BIT #$0010
    if (kit_branch(cpu, 0xBBAB6B, cpu->flag_z)) goto block_AB78;         // $BB:AB73  BEQ $AB78

    KIT_BLOCK(0xBBAB75, kit_cycles(kW16, kW16, {0x69}));
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $BB:AB75  ADC #$0010

block_AB78:
    KIT_BLOCK(0xBBAB78, kit_cycles(kW16, kW16, {0x85, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAB78, 0x4E), cpu->a);                // $BB:AB78  STA $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:AB7A  INY
    kit_iny16(cpu);                                                      // $BB:AB7B  INY
    kit_sep(cpu, 0x20);                                                  // $BB:AB7C  SEP #$20
    goto block_AB22;                                                     // $BB:AB7E  BRA $AB22

block_AB80:
    KIT_BLOCK(0xBBAB80, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x65, 0x30}));
    kit_rep(cpu, 0x20);                                                  // $BB:AB80  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AB82  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AB83  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AB84  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AB85  SEP #$20
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAB80, 0x51)));          // $BB:AB87  ADC $51
    if (kit_branch(cpu, 0xBBAB80, cpu->flag_n)) goto block_AB93;         // $BB:AB89  BMI $AB93

    KIT_BLOCK(0xBBAB8B, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:AB8B  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAB8B, 0x8E), cpu->x);                // $BB:AB8D  STX $8E
    kit_pla16(cpu);                                                      // $BB:AB8F  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBAB90);                                 // $BB:AB90  JMP $AA37

block_AB93:
    KIT_BLOCK(0xBBAB93, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0x85}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAB93, 0x4C))); // $BB:AB93  LDA $4C
    kit_clc(cpu);                                                        // $BB:AB95  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAB93, 0x52))); // $BB:AB96  ADC $52
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAB93, 0x4E), cpu->a);                 // $BB:AB98  STA $4E

block_AB9A:
    KIT_BLOCK(0xBBAB9A, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBAB9A, 0x51));                        // $BB:AB9A  DEC $51
    if (kit_branch(cpu, 0xBBAB9A, cpu->flag_n)) goto block_ABEF;         // $BB:AB9C  BMI $ABEF

    KIT_BLOCK(0xBBAB9E, kit_cycles(kW8, kW16, {0xB7, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAB9E, 0x5E))); // $BB:AB9E  LDA [$5E],Y
    kit_rep(cpu, 0x20);                                                  // $BB:ABA0  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:ABA2  AND #$00FF
    kit_clc(cpu);                                                        // $BB:ABA5  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAB9E, 0x92))); // $BB:ABA6  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:ABA8  CMP #$00F0
    if (kit_branch(cpu, 0xBBAB9E, cpu->flag_c)) goto block_ABE7;         // $BB:ABAB  BCS $ABE7

    KIT_BLOCK(0xBBABAD, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x29, 0x18, 0x65, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xEB, 0x4A, 0x90}));
    kit_sec(cpu);                                                        // $BB:ABAD  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:ABAE  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBABAD, 0x01), cpu->a);              // $BB:ABB1  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBABAD, 0x5A))); // $BB:ABB3  LDA [$5A],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:ABB5  AND #$00FF
    kit_clc(cpu);                                                        // $BB:ABB8  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBABAD, 0x90)));        // $BB:ABB9  ADC $90
    kit_sep(cpu, 0x20);                                                  // $BB:ABBB  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBABAD, 0x00), cpu->a);               // $BB:ABBD  STA $00,X
    kit_xba<kNoFlags>(cpu);                                              // $BB:ABBF  XBA
    kit_lsr_a8(cpu);                                                     // $BB:ABC0  LSR A
    if (kit_branch(cpu, 0xBBABAD, !cpu->flag_c)) goto block_ABDD;        // $BB:ABC1  BCC $ABDD

    KIT_BLOCK(0xBBABC3, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x8A, 0x29, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x85, 0xBD, 0x12, 0x92, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $BB:ABC3  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBABC3, 0x6C), cpu->x);                // $BB:ABC5  STX $6C
    kit_txa16<kNoFlags>(cpu);                                            // $BB:ABC7  TXA
    kit_and16<kNoFlags>(cpu, 0x01FC);                                    // $BB:ABC8  AND #$01FC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:ABCB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:ABCC  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:ABCD  TAX
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:ABCE  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:ABCF  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:ABD0  SEP #$20
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBABC3, 0x6E), cpu->a);                 // $BB:ABD2  STA $6E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBABC3, 0xAA44))); // $BB:ABD4  LDA $AA44,X
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBABC3, 0x6E))); // $BB:ABD7  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBABC3, 0x6E), cpu->a);             // $BB:ABD9  STA ($6E)
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBABC3, 0x6C)));        // $BB:ABDB  LDX $6C

block_ABDD:
    KIT_BLOCK(0xBBABDD, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_rep(cpu, 0x20);                                                  // $BB:ABDD  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBABDD, 0x4E))); // $BB:ABDF  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBABDD, 0x02), cpu->a);              // $BB:ABE1  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:ABE3  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:ABE4  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:ABE5  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:ABE6  INX

block_ABE7:
    KIT_BLOCK(0xBBABE7, kit_cycles(kW16, kW16, {0xE6, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBABE7, 0x4E));             // $BB:ABE7  INC $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:ABE9  INY
    kit_iny16(cpu);                                                      // $BB:ABEA  INY
    kit_sep(cpu, 0x20);                                                  // $BB:ABEB  SEP #$20
    goto block_AB9A;                                                     // $BB:ABED  BRA $AB9A

block_ABEF:
    KIT_BLOCK(0xBBABEF, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x65, 0x30}));
    kit_rep(cpu, 0x20);                                                  // $BB:ABEF  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BB:ABF1  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:ABF2  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:ABF3  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:ABF4  SEP #$20
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBABEF, 0x53)));          // $BB:ABF6  ADC $53
    if (kit_branch(cpu, 0xBBABEF, cpu->flag_n)) goto block_AC02;         // $BB:ABF8  BMI $AC02

    KIT_BLOCK(0xBBABFA, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:ABFA  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBABFA, 0x8E), cpu->x);                // $BB:ABFC  STX $8E
    kit_pla16(cpu);                                                      // $BB:ABFE  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBABFF);                                 // $BB:ABFF  JMP $AA37

block_AC02:
    KIT_BLOCK(0xBBAC02, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0x85}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAC02, 0x4C))); // $BB:AC02  LDA $4C
    kit_clc(cpu);                                                        // $BB:AC04  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAC02, 0x54))); // $BB:AC05  ADC $54
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAC02, 0x4E), cpu->a);                 // $BB:AC07  STA $4E

block_AC09:
    KIT_BLOCK(0xBBAC09, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBAC09, 0x53));                        // $BB:AC09  DEC $53
    if (kit_branch(cpu, 0xBBAC09, cpu->flag_n)) goto block_AC5E;         // $BB:AC0B  BMI $AC5E

    KIT_BLOCK(0xBBAC0D, kit_cycles(kW8, kW16, {0xB7, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAC0D, 0x5E))); // $BB:AC0D  LDA [$5E],Y
    kit_rep(cpu, 0x20);                                                  // $BB:AC0F  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AC11  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AC14  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAC0D, 0x92))); // $BB:AC15  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:AC17  CMP #$00F0
    if (kit_branch(cpu, 0xBBAC0D, cpu->flag_c)) goto block_AC56;         // $BB:AC1A  BCS $AC56

    KIT_BLOCK(0xBBAC1C, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x29, 0x18, 0x65, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xEB, 0x4A, 0x90}));
    kit_sec(cpu);                                                        // $BB:AC1C  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:AC1D  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAC1C, 0x01), cpu->a);              // $BB:AC20  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAC1C, 0x5A))); // $BB:AC22  LDA [$5A],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AC24  AND #$00FF
    kit_clc(cpu);                                                        // $BB:AC27  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAC1C, 0x90)));        // $BB:AC28  ADC $90
    kit_sep(cpu, 0x20);                                                  // $BB:AC2A  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBAC1C, 0x00), cpu->a);               // $BB:AC2C  STA $00,X
    kit_xba<kNoFlags>(cpu);                                              // $BB:AC2E  XBA
    kit_lsr_a8(cpu);                                                     // $BB:AC2F  LSR A
    if (kit_branch(cpu, 0xBBAC1C, !cpu->flag_c)) goto block_AC4C;        // $BB:AC30  BCC $AC4C

    KIT_BLOCK(0xBBAC32, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x8A, 0x29, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x85, 0xBD, 0x12, 0x92, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $BB:AC32  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAC32, 0x6C), cpu->x);                // $BB:AC34  STX $6C
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AC36  TXA
    kit_and16<kNoFlags>(cpu, 0x01FC);                                    // $BB:AC37  AND #$01FC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AC3A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AC3B  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AC3C  TAX
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AC3D  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AC3E  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AC3F  SEP #$20
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAC32, 0x6E), cpu->a);                 // $BB:AC41  STA $6E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBAC32, 0xAA44))); // $BB:AC43  LDA $AA44,X
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBAC32, 0x6E))); // $BB:AC46  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBAC32, 0x6E), cpu->a);             // $BB:AC48  STA ($6E)
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAC32, 0x6C)));        // $BB:AC4A  LDX $6C

block_AC4C:
    KIT_BLOCK(0xBBAC4C, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_rep(cpu, 0x20);                                                  // $BB:AC4C  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAC4C, 0x4E))); // $BB:AC4E  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBAC4C, 0x02), cpu->a);              // $BB:AC50  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AC52  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AC53  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AC54  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:AC55  INX

block_AC56:
    KIT_BLOCK(0xBBAC56, kit_cycles(kW16, kW16, {0xE6, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBAC56, 0x4E));             // $BB:AC56  INC $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:AC58  INY
    kit_iny16(cpu);                                                      // $BB:AC59  INY
    kit_sep(cpu, 0x20);                                                  // $BB:AC5A  SEP #$20
    goto block_AC09;                                                     // $BB:AC5C  BRA $AC09

block_AC5E:
    KIT_BLOCK(0xBBAC5E, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x60}));
    kit_rep(cpu, 0x20);                                                  // $BB:AC5E  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAC5E, 0x8E), cpu->x);                // $BB:AC60  STX $8E
    KIT_RTS(0xBBAC62);                                                   // $BB:AC62  RTS
}
