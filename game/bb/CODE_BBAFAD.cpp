// Sprite-frame drawer for frames flipped both ways: loads the long header
// itself (the words at [$5A] + 0, 2, 4, 6 into DP $50-$57, Y = 8), then the
// unflipped drawer's steps with both offsets of each piece mirrored (255 -
// offset) and both bases DP $90 and DP $92 raised by 8 before the small
// pieces of group 2.
//
// Bytes reconstructed from the steps, which give every instruction but its
// form; the stated range ($BB:AFAD-$B153) fixes the length. The four drawers
// are the same steps plus each one's mirroring and base raise, and one set of
// forms fills all four ranges exactly.
//
// free bytes: $BB:AFAD-$B153 the shortest forms of the steps, and where the four
// drawers' stated extents leave bytes over, one longer form in all four: the y
// offset loaded with 8-bit A, SEC before SBC #$0010, LDA $58 / BMI for the mask
// walk, XBA / LSR A / BCC for bit 8 of x in groups 2 and 3 (stated)
// extent: $BB:AFAD-$B153, the routine's stated addresses
//
// precision: reconstructed
//
//   $BB:AFAD  A0 00 00     LDY #$0000
//   $BB:AFB0  B7 5A        LDA [$5A],Y
//   $BB:AFB2  85 50        STA $50
//   $BB:AFB4  A0 02 00     LDY #$0002
//   $BB:AFB7  B7 5A        LDA [$5A],Y
//   $BB:AFB9  85 52        STA $52
//   $BB:AFBB  A0 04 00     LDY #$0004
//   $BB:AFBE  B7 5A        LDA [$5A],Y
//   $BB:AFC0  85 54        STA $54
//   $BB:AFC2  A0 06 00     LDY #$0006
//   $BB:AFC5  B7 5A        LDA [$5A],Y
//   $BB:AFC7  85 56        STA $56
//   $BB:AFC9  A0 08 00     LDY #$0008
//   $BB:AFCC  A5 8E        LDA $8E
//   $BB:AFCE  4A           LSR A
//   $BB:AFCF  4A           LSR A
//   $BB:AFD0  E2 20        SEP #$20
//   $BB:AFD2  AA           TAX
//   $BB:AFD3  65 50        ADC $50
//   $BB:AFD5  30 06        BMI $AFDD
//   $BB:AFD7  C2 20        REP #$20
//   $BB:AFD9  68           PLA
//   $BB:AFDA  4C 37 AA     JMP $AA37
//   $BB:AFDD  8A           TXA
//   $BB:AFDE  4A           LSR A
//   $BB:AFDF  4A           LSR A
//   $BB:AFE0  29 1F        AND #$1F
//   $BB:AFE2  85 6E        STA $6E
//   $BB:AFE4  8A           TXA
//   $BB:AFE5  29 03        AND #$03
//   $BB:AFE7  AA           TAX
//   $BB:AFE8  BD 40 AA     LDA $AA40,X
//   $BB:AFEB  85 58        STA $58
//   $BB:AFED  A6 8E        LDX $8E
//   $BB:AFEF  18           CLC
//   $BB:AFF0  C6 50        DEC $50
//   $BB:AFF2  30 5F        BMI $B053
//   $BB:AFF4  B7 5E        LDA [$5E],Y
//   $BB:AFF6  49 FF        EOR #$FF
//   $BB:AFF8  C2 20        REP #$20
//   $BB:AFFA  29 FF 00     AND #$00FF
//   $BB:AFFD  65 92        ADC $92
//   $BB:AFFF  C9 F0 00     CMP #$00F0
//   $BB:B002  B0 3A        BCS $B03E
//   $BB:B004  38           SEC
//   $BB:B005  E9 10 00     SBC #$0010
//   $BB:B008  95 01        STA $01,X
//   $BB:B00A  B7 5A        LDA [$5A],Y
//   $BB:B00C  49 FF 00     EOR #$00FF
//   $BB:B00F  29 FF 00     AND #$00FF
//   $BB:B012  18           CLC
//   $BB:B013  65 90        ADC $90
//   $BB:B015  C9 00 01     CMP #$0100
//   $BB:B018  E2 20        SEP #$20
//   $BB:B01A  95 00        STA $00,X
//   $BB:B01C  A5 58        LDA $58
//   $BB:B01E  B0 02        BCS $B022
//   $BB:B020  29 AA        AND #$AA
//   $BB:B022  12 6E        ORA ($6E)
//   $BB:B024  92 6E        STA ($6E)
//   $BB:B026  A5 58        LDA $58
//   $BB:B028  30 04        BMI $B02E
//   $BB:B02A  0A           ASL A
//   $BB:B02B  0A           ASL A
//   $BB:B02C  80 04        BRA $B032
//   $BB:B02E  E6 6E        INC $6E
//   $BB:B030  A9 03        LDA #$03
//   $BB:B032  85 58        STA $58
//   $BB:B034  C2 20        REP #$20
//   $BB:B036  A5 4E        LDA $4E
//   $BB:B038  95 02        STA $02,X
//   $BB:B03A  E8           INX
//   $BB:B03B  E8           INX
//   $BB:B03C  E8           INX
//   $BB:B03D  E8           INX
//   $BB:B03E  18           CLC
//   $BB:B03F  A5 4E        LDA $4E
//   $BB:B041  1A           INC A
//   $BB:B042  1A           INC A
//   $BB:B043  89 10 00     BIT #$0010
//   $BB:B046  F0 03        BEQ $B04B
//   $BB:B048  69 10 00     ADC #$0010
//   $BB:B04B  85 4E        STA $4E
//   $BB:B04D  C8           INY
//   $BB:B04E  C8           INY
//   $BB:B04F  E2 20        SEP #$20
//   $BB:B051  80 9D        BRA $AFF0
//   $BB:B053  C2 20        REP #$20
//   $BB:B055  8A           TXA
//   $BB:B056  4A           LSR A
//   $BB:B057  4A           LSR A
//   $BB:B058  E2 20        SEP #$20
//   $BB:B05A  65 51        ADC $51
//   $BB:B05C  30 08        BMI $B066
//   $BB:B05E  C2 20        REP #$20
//   $BB:B060  86 8E        STX $8E
//   $BB:B062  68           PLA
//   $BB:B063  4C 37 AA     JMP $AA37
//   $BB:B066  A5 52        LDA $52
//   $BB:B068  18           CLC
//   $BB:B069  65 4C        ADC $4C
//   $BB:B06B  85 4E        STA $4E
//   $BB:B06D  C2 20        REP #$20
//   $BB:B06F  A5 90        LDA $90
//   $BB:B071  18           CLC
//   $BB:B072  69 08 00     ADC #$0008
//   $BB:B075  85 90        STA $90
//   $BB:B077  A5 92        LDA $92
//   $BB:B079  18           CLC
//   $BB:B07A  69 08 00     ADC #$0008
//   $BB:B07D  85 92        STA $92
//   $BB:B07F  E2 20        SEP #$20
//   $BB:B081  C6 51        DEC $51
//   $BB:B083  30 56        BMI $B0DB
//   $BB:B085  B7 5E        LDA [$5E],Y
//   $BB:B087  49 FF        EOR #$FF
//   $BB:B089  C2 20        REP #$20
//   $BB:B08B  29 FF 00     AND #$00FF
//   $BB:B08E  18           CLC
//   $BB:B08F  65 92        ADC $92
//   $BB:B091  C9 F0 00     CMP #$00F0
//   $BB:B094  B0 3D        BCS $B0D3
//   $BB:B096  38           SEC
//   $BB:B097  E9 10 00     SBC #$0010
//   $BB:B09A  95 01        STA $01,X
//   $BB:B09C  B7 5A        LDA [$5A],Y
//   $BB:B09E  49 FF 00     EOR #$00FF
//   $BB:B0A1  29 FF 00     AND #$00FF
//   $BB:B0A4  18           CLC
//   $BB:B0A5  65 90        ADC $90
//   $BB:B0A7  E2 20        SEP #$20
//   $BB:B0A9  95 00        STA $00,X
//   $BB:B0AB  EB           XBA
//   $BB:B0AC  4A           LSR A
//   $BB:B0AD  90 1A        BCC $B0C9
//   $BB:B0AF  C2 20        REP #$20
//   $BB:B0B1  86 6C        STX $6C
//   $BB:B0B3  8A           TXA
//   $BB:B0B4  29 FC 01     AND #$01FC
//   $BB:B0B7  4A           LSR A
//   $BB:B0B8  4A           LSR A
//   $BB:B0B9  AA           TAX
//   $BB:B0BA  4A           LSR A
//   $BB:B0BB  4A           LSR A
//   $BB:B0BC  E2 20        SEP #$20
//   $BB:B0BE  85 6E        STA $6E
//   $BB:B0C0  BD 44 AA     LDA $AA44,X
//   $BB:B0C3  12 6E        ORA ($6E)
//   $BB:B0C5  92 6E        STA ($6E)
//   $BB:B0C7  A6 6C        LDX $6C
//   $BB:B0C9  C2 20        REP #$20
//   $BB:B0CB  A5 4E        LDA $4E
//   $BB:B0CD  95 02        STA $02,X
//   $BB:B0CF  E8           INX
//   $BB:B0D0  E8           INX
//   $BB:B0D1  E8           INX
//   $BB:B0D2  E8           INX
//   $BB:B0D3  E6 4E        INC $4E
//   $BB:B0D5  C8           INY
//   $BB:B0D6  C8           INY
//   $BB:B0D7  E2 20        SEP #$20
//   $BB:B0D9  80 A6        BRA $B081
//   $BB:B0DB  C2 20        REP #$20
//   $BB:B0DD  8A           TXA
//   $BB:B0DE  4A           LSR A
//   $BB:B0DF  4A           LSR A
//   $BB:B0E0  E2 20        SEP #$20
//   $BB:B0E2  65 53        ADC $53
//   $BB:B0E4  30 08        BMI $B0EE
//   $BB:B0E6  C2 20        REP #$20
//   $BB:B0E8  86 8E        STX $8E
//   $BB:B0EA  68           PLA
//   $BB:B0EB  4C 37 AA     JMP $AA37
//   $BB:B0EE  A5 54        LDA $54
//   $BB:B0F0  18           CLC
//   $BB:B0F1  65 4C        ADC $4C
//   $BB:B0F3  85 4E        STA $4E
//   $BB:B0F5  C6 53        DEC $53
//   $BB:B0F7  30 56        BMI $B14F
//   $BB:B0F9  B7 5E        LDA [$5E],Y
//   $BB:B0FB  49 FF        EOR #$FF
//   $BB:B0FD  C2 20        REP #$20
//   $BB:B0FF  29 FF 00     AND #$00FF
//   $BB:B102  18           CLC
//   $BB:B103  65 92        ADC $92
//   $BB:B105  C9 F0 00     CMP #$00F0
//   $BB:B108  B0 3D        BCS $B147
//   $BB:B10A  38           SEC
//   $BB:B10B  E9 10 00     SBC #$0010
//   $BB:B10E  95 01        STA $01,X
//   $BB:B110  B7 5A        LDA [$5A],Y
//   $BB:B112  49 FF 00     EOR #$00FF
//   $BB:B115  29 FF 00     AND #$00FF
//   $BB:B118  18           CLC
//   $BB:B119  65 90        ADC $90
//   $BB:B11B  E2 20        SEP #$20
//   $BB:B11D  95 00        STA $00,X
//   $BB:B11F  EB           XBA
//   $BB:B120  4A           LSR A
//   $BB:B121  90 1A        BCC $B13D
//   $BB:B123  C2 20        REP #$20
//   $BB:B125  86 6C        STX $6C
//   $BB:B127  8A           TXA
//   $BB:B128  29 FC 01     AND #$01FC
//   $BB:B12B  4A           LSR A
//   $BB:B12C  4A           LSR A
//   $BB:B12D  AA           TAX
//   $BB:B12E  4A           LSR A
//   $BB:B12F  4A           LSR A
//   $BB:B130  E2 20        SEP #$20
//   $BB:B132  85 6E        STA $6E
//   $BB:B134  BD 44 AA     LDA $AA44,X
//   $BB:B137  12 6E        ORA ($6E)
//   $BB:B139  92 6E        STA ($6E)
//   $BB:B13B  A6 6C        LDX $6C
//   $BB:B13D  C2 20        REP #$20
//   $BB:B13F  A5 4E        LDA $4E
//   $BB:B141  95 02        STA $02,X
//   $BB:B143  E8           INX
//   $BB:B144  E8           INX
//   $BB:B145  E8           INX
//   $BB:B146  E8           INX
//   $BB:B147  E6 4E        INC $4E
//   $BB:B149  C8           INY
//   $BB:B14A  C8           INY
//   $BB:B14B  E2 20        SEP #$20
//   $BB:B14D  80 A6        BRA $B0F5
//   $BB:B14F  C2 20        REP #$20
//   $BB:B151  86 8E        STX $8E
//   $BB:B153  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBAFAD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBAFAD_M0X0", 0xBBAFAD);

    KIT_BLOCK(0xBBAFAD, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xA5, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0xAA, 0x65, 0x30}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BB:AFAD  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAFAD, 0x5A))); // $BB:AFB0  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAFAD, 0x50), cpu->a);                // $BB:AFB2  STA $50
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BB:AFB4  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAFAD, 0x5A))); // $BB:AFB7  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAFAD, 0x52), cpu->a);                // $BB:AFB9  STA $52
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BB:AFBB  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAFAD, 0x5A))); // $BB:AFBE  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAFAD, 0x54), cpu->a);                // $BB:AFC0  STA $54
    kit_ldy16<kNoFlags>(cpu, 0x0006);                                    // $BB:AFC2  LDY #$0006
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAFAD, 0x5A))); // $BB:AFC5  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAFAD, 0x56), cpu->a);                // $BB:AFC7  STA $56
    kit_ldy16<kNoFlags>(cpu, 0x0008);                                    // $BB:AFC9  LDY #$0008
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAFAD, 0x8E))); // $BB:AFCC  LDA $8E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:AFCE  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:AFCF  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:AFD0  SEP #$20
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AFD2  TAX
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBAFAD, 0x50)));          // $BB:AFD3  ADC $50
    if (kit_branch(cpu, 0xBBAFAD, cpu->flag_n)) goto block_AFDD;         // $BB:AFD5  BMI $AFDD

    KIT_BLOCK(0xBBAFD7, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:AFD7  REP #$20
    kit_pla16(cpu);                                                      // $BB:AFD9  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBAFDA);                                 // $BB:AFDA  JMP $AA37

block_AFDD:
    KIT_BLOCK(0xBBAFDD, kit_cycles(kW8, kW16, {0x8A, 0x4A, 0x4A, 0x29, 0x85, 0x8A, 0x29, 0xAA, 0xBD, 0x85, 0xA6, 0x18}));
    kit_txa8<kNoFlags>(cpu);                                             // $BB:AFDD  TXA
    kit_lsr_a8<kNoFlags>(cpu);                                           // $BB:AFDE  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                           // $BB:AFDF  LSR A
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $BB:AFE0  AND #$1F
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAFDD, 0x6E), cpu->a);                 // $BB:AFE2  STA $6E
    kit_txa8<kNoFlags>(cpu);                                             // $BB:AFE4  TXA
    kit_and8<kNoFlags>(cpu, 0x03);                                       // $BB:AFE5  AND #$03
    kit_tax16<kNoFlags>(cpu);                                            // $BB:AFE7  TAX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBAFDD, 0xAA40))); // $BB:AFE8  LDA $AA40,X
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBAFDD, 0x58), cpu->a);                 // $BB:AFEB  STA $58
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAFDD, 0x8E))); // $BB:AFED  LDX $8E
    kit_clc(cpu);                                                        // $BB:AFEF  CLC

block_AFF0:
    KIT_BLOCK(0xBBAFF0, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBAFF0, 0x50));                        // $BB:AFF0  DEC $50
    if (kit_branch(cpu, 0xBBAFF0, cpu->flag_n)) goto block_B053;         // $BB:AFF2  BMI $B053

    KIT_BLOCK(0xBBAFF4, kit_cycles(kW8, kW16, {0xB7, 0x49, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x65, 0xC9, 0xB0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAFF4, 0x5E))); // $BB:AFF4  LDA [$5E],Y
    kit_eor8(cpu, 0xFF);                                                 // $BB:AFF6  EOR #$FF
    kit_rep(cpu, 0x20);                                                  // $BB:AFF8  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:AFFA  AND #$00FF
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBAFF4, 0x92))); // $BB:AFFD  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:AFFF  CMP #$00F0
    if (kit_branch(cpu, 0xBBAFF4, cpu->flag_c)) goto block_B03E;         // $BB:B002  BCS $B03E

    KIT_BLOCK(0xBBB004, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x49, 0x29, 0x18, 0x65, 0xC9, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xA5, 0xB0}));
    kit_sec(cpu);                                                        // $BB:B004  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:B005  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBB004, 0x01), cpu->a);              // $BB:B008  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBB004, 0x5A))); // $BB:B00A  LDA [$5A],Y
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $BB:B00C  EOR #$00FF
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:B00F  AND #$00FF
    kit_clc(cpu);                                                        // $BB:B012  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB004, 0x90))); // $BB:B013  ADC $90
    kit_cmp16(cpu, 0x0100);                                              // $BB:B015  CMP #$0100
    kit_sep(cpu, 0x20);                                                  // $BB:B018  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBB004, 0x00), cpu->a);               // $BB:B01A  STA $00,X
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBB004, 0x58))); // $BB:B01C  LDA $58
    if (kit_branch(cpu, 0xBBB004, cpu->flag_c)) goto block_B022;         // $BB:B01E  BCS $B022

    KIT_BLOCK(0xBBB020, kit_cycles(kW8, kW16, {0x29}));
    kit_and8<kNoFlags>(cpu, 0xAA);                                       // $BB:B020  AND #$AA

block_B022:
    KIT_BLOCK(0xBBB022, kit_cycles(kW8, kW16, {0x12, 0x92, 0xA5, 0x30}));
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBB022, 0x6E))); // $BB:B022  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBB022, 0x6E), cpu->a);             // $BB:B024  STA ($6E)
    kit_lda8<kFlagN>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBB022, 0x58)));  // $BB:B026  LDA $58
    if (kit_branch(cpu, 0xBBB022, cpu->flag_n)) goto block_B02E;         // $BB:B028  BMI $B02E

    KIT_BLOCK(0xBBB02A, kit_cycles(kW8, kW16, {0x0A, 0x0A, 0x80}));
    kit_asl_a8<kNoFlags>(cpu);                                           // $BB:B02A  ASL A
    kit_asl_a8(cpu);                                                     // $BB:B02B  ASL A
    goto block_B032;                                                     // $BB:B02C  BRA $B032

block_B02E:
    KIT_BLOCK(0xBBB02E, kit_cycles(kW8, kW16, {0xE6, 0xA9}));
    kit_inc8<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBB02E, 0x6E));              // $BB:B02E  INC $6E
    kit_lda8(cpu, 0x03);                                                 // $BB:B030  LDA #$03

block_B032:
    KIT_BLOCK(0xBBB032, kit_cycles(kW8, kW16, {0x85, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBB032, 0x58), cpu->a);                 // $BB:B032  STA $58
    kit_rep(cpu, 0x20);                                                  // $BB:B034  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB032, 0x4E))); // $BB:B036  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBB032, 0x02), cpu->a);              // $BB:B038  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B03A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B03B  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B03C  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B03D  INX

block_B03E:
    KIT_BLOCK(0xBBB03E, kit_cycles(kW16, kW16, {0x18, 0xA5, 0x1A, 0x1A, 0x89, 0xF0}));
    kit_clc(cpu);                                                        // $BB:B03E  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB03E, 0x4E))); // $BB:B03F  LDA $4E
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:B041  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:B042  INC A
    kit_bit_imm16(cpu, 0x0010);                                          // $BB:B043  BIT #$0010
    if (kit_branch(cpu, 0xBBB03E, cpu->flag_z)) goto block_B04B;         // $BB:B046  BEQ $B04B

    KIT_BLOCK(0xBBB048, kit_cycles(kW16, kW16, {0x69}));
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $BB:B048  ADC #$0010

block_B04B:
    KIT_BLOCK(0xBBB04B, kit_cycles(kW16, kW16, {0x85, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBB04B, 0x4E), cpu->a);                // $BB:B04B  STA $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:B04D  INY
    kit_iny16(cpu);                                                      // $BB:B04E  INY
    kit_sep(cpu, 0x20);                                                  // $BB:B04F  SEP #$20
    goto block_AFF0;                                                     // $BB:B051  BRA $AFF0

block_B053:
    KIT_BLOCK(0xBBB053, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x65, 0x30}));
    kit_rep(cpu, 0x20);                                                  // $BB:B053  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BB:B055  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:B056  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:B057  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:B058  SEP #$20
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBB053, 0x51)));          // $BB:B05A  ADC $51
    if (kit_branch(cpu, 0xBBB053, cpu->flag_n)) goto block_B066;         // $BB:B05C  BMI $B066

    KIT_BLOCK(0xBBB05E, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:B05E  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBB05E, 0x8E), cpu->x);                // $BB:B060  STX $8E
    kit_pla16(cpu);                                                      // $BB:B062  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBB063);                                 // $BB:B063  JMP $AA37

block_B066:
    KIT_BLOCK(0xBBB066, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xA5, 0x18, 0x69, 0x85, 0xE2}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBB066, 0x52))); // $BB:B066  LDA $52
    kit_clc(cpu);                                                        // $BB:B068  CLC
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBB066, 0x4C)));          // $BB:B069  ADC $4C
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBB066, 0x4E), cpu->a);                 // $BB:B06B  STA $4E
    kit_rep(cpu, 0x20);                                                  // $BB:B06D  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB066, 0x90))); // $BB:B06F  LDA $90
    kit_clc(cpu);                                                        // $BB:B071  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $BB:B072  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBB066, 0x90), cpu->a);                // $BB:B075  STA $90
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB066, 0x92))); // $BB:B077  LDA $92
    kit_clc(cpu);                                                        // $BB:B079  CLC
    kit_adc16(cpu, 0x0008);                                              // $BB:B07A  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBB066, 0x92), cpu->a);                // $BB:B07D  STA $92
    kit_sep(cpu, 0x20);                                                  // $BB:B07F  SEP #$20

block_B081:
    KIT_BLOCK(0xBBB081, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBB081, 0x51));                        // $BB:B081  DEC $51
    if (kit_branch(cpu, 0xBBB081, cpu->flag_n)) goto block_B0DB;         // $BB:B083  BMI $B0DB

    KIT_BLOCK(0xBBB085, kit_cycles(kW8, kW16, {0xB7, 0x49, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBB085, 0x5E))); // $BB:B085  LDA [$5E],Y
    kit_eor8(cpu, 0xFF);                                                 // $BB:B087  EOR #$FF
    kit_rep(cpu, 0x20);                                                  // $BB:B089  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:B08B  AND #$00FF
    kit_clc(cpu);                                                        // $BB:B08E  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB085, 0x92))); // $BB:B08F  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:B091  CMP #$00F0
    if (kit_branch(cpu, 0xBBB085, cpu->flag_c)) goto block_B0D3;         // $BB:B094  BCS $B0D3

    KIT_BLOCK(0xBBB096, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x49, 0x29, 0x18, 0x65, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xEB, 0x4A, 0x90}));
    kit_sec(cpu);                                                        // $BB:B096  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:B097  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBB096, 0x01), cpu->a);              // $BB:B09A  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBB096, 0x5A))); // $BB:B09C  LDA [$5A],Y
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $BB:B09E  EOR #$00FF
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:B0A1  AND #$00FF
    kit_clc(cpu);                                                        // $BB:B0A4  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB096, 0x90)));        // $BB:B0A5  ADC $90
    kit_sep(cpu, 0x20);                                                  // $BB:B0A7  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBB096, 0x00), cpu->a);               // $BB:B0A9  STA $00,X
    kit_xba<kNoFlags>(cpu);                                              // $BB:B0AB  XBA
    kit_lsr_a8(cpu);                                                     // $BB:B0AC  LSR A
    if (kit_branch(cpu, 0xBBB096, !cpu->flag_c)) goto block_B0C9;        // $BB:B0AD  BCC $B0C9

    KIT_BLOCK(0xBBB0AF, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x8A, 0x29, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x85, 0xBD, 0x12, 0x92, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $BB:B0AF  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBB0AF, 0x6C), cpu->x);                // $BB:B0B1  STX $6C
    kit_txa16<kNoFlags>(cpu);                                            // $BB:B0B3  TXA
    kit_and16<kNoFlags>(cpu, 0x01FC);                                    // $BB:B0B4  AND #$01FC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:B0B7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:B0B8  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:B0B9  TAX
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:B0BA  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:B0BB  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:B0BC  SEP #$20
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBB0AF, 0x6E), cpu->a);                 // $BB:B0BE  STA $6E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBB0AF, 0xAA44))); // $BB:B0C0  LDA $AA44,X
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBB0AF, 0x6E))); // $BB:B0C3  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBB0AF, 0x6E), cpu->a);             // $BB:B0C5  STA ($6E)
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB0AF, 0x6C)));        // $BB:B0C7  LDX $6C

block_B0C9:
    KIT_BLOCK(0xBBB0C9, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_rep(cpu, 0x20);                                                  // $BB:B0C9  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB0C9, 0x4E))); // $BB:B0CB  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBB0C9, 0x02), cpu->a);              // $BB:B0CD  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B0CF  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B0D0  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B0D1  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B0D2  INX

block_B0D3:
    KIT_BLOCK(0xBBB0D3, kit_cycles(kW16, kW16, {0xE6, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBB0D3, 0x4E));             // $BB:B0D3  INC $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:B0D5  INY
    kit_iny16(cpu);                                                      // $BB:B0D6  INY
    kit_sep(cpu, 0x20);                                                  // $BB:B0D7  SEP #$20
    goto block_B081;                                                     // $BB:B0D9  BRA $B081

block_B0DB:
    KIT_BLOCK(0xBBB0DB, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x65, 0x30}));
    kit_rep(cpu, 0x20);                                                  // $BB:B0DB  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BB:B0DD  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:B0DE  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:B0DF  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:B0E0  SEP #$20
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBB0DB, 0x53)));          // $BB:B0E2  ADC $53
    if (kit_branch(cpu, 0xBBB0DB, cpu->flag_n)) goto block_B0EE;         // $BB:B0E4  BMI $B0EE

    KIT_BLOCK(0xBBB0E6, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x68, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $BB:B0E6  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBB0E6, 0x8E), cpu->x);                // $BB:B0E8  STX $8E
    kit_pla16(cpu);                                                      // $BB:B0EA  PLA
    KIT_JMP(lbl::CODE_BBAA37, 0xBBB0EB);                                 // $BB:B0EB  JMP $AA37

block_B0EE:
    KIT_BLOCK(0xBBB0EE, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0x85}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBB0EE, 0x54))); // $BB:B0EE  LDA $54
    kit_clc(cpu);                                                        // $BB:B0F0  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBBB0EE, 0x4C))); // $BB:B0F1  ADC $4C
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBB0EE, 0x4E), cpu->a);                 // $BB:B0F3  STA $4E

block_B0F5:
    KIT_BLOCK(0xBBB0F5, kit_cycles(kW8, kW16, {0xC6, 0x30}));
    kit_dec8(cpu, kit_dp_c(cpu, 0xBBB0F5, 0x53));                        // $BB:B0F5  DEC $53
    if (kit_branch(cpu, 0xBBB0F5, cpu->flag_n)) goto block_B14F;         // $BB:B0F7  BMI $B14F

    KIT_BLOCK(0xBBB0F9, kit_cycles(kW8, kW16, {0xB7, 0x49, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBBB0F9, 0x5E))); // $BB:B0F9  LDA [$5E],Y
    kit_eor8(cpu, 0xFF);                                                 // $BB:B0FB  EOR #$FF
    kit_rep(cpu, 0x20);                                                  // $BB:B0FD  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:B0FF  AND #$00FF
    kit_clc(cpu);                                                        // $BB:B102  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB0F9, 0x92))); // $BB:B103  ADC $92
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BB:B105  CMP #$00F0
    if (kit_branch(cpu, 0xBBB0F9, cpu->flag_c)) goto block_B147;         // $BB:B108  BCS $B147

    KIT_BLOCK(0xBBB10A, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x95, 0xB7, 0x49, 0x29, 0x18, 0x65, 0xE2}) + kit_cycles(kW8, kW16, {0x95, 0xEB, 0x4A, 0x90}));
    kit_sec(cpu);                                                        // $BB:B10A  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $BB:B10B  SBC #$0010
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBB10A, 0x01), cpu->a);              // $BB:B10E  STA $01,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBB10A, 0x5A))); // $BB:B110  LDA [$5A],Y
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $BB:B112  EOR #$00FF
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:B115  AND #$00FF
    kit_clc(cpu);                                                        // $BB:B118  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB10A, 0x90)));        // $BB:B119  ADC $90
    kit_sep(cpu, 0x20);                                                  // $BB:B11B  SEP #$20
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBBB10A, 0x00), cpu->a);               // $BB:B11D  STA $00,X
    kit_xba<kNoFlags>(cpu);                                              // $BB:B11F  XBA
    kit_lsr_a8(cpu);                                                     // $BB:B120  LSR A
    if (kit_branch(cpu, 0xBBB10A, !cpu->flag_c)) goto block_B13D;        // $BB:B121  BCC $B13D

    KIT_BLOCK(0xBBB123, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x8A, 0x29, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x85, 0xBD, 0x12, 0x92, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $BB:B123  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBB123, 0x6C), cpu->x);                // $BB:B125  STX $6C
    kit_txa16<kNoFlags>(cpu);                                            // $BB:B127  TXA
    kit_and16<kNoFlags>(cpu, 0x01FC);                                    // $BB:B128  AND #$01FC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:B12B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:B12C  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:B12D  TAX
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:B12E  LSR A
    kit_lsr_a16(cpu);                                                    // $BB:B12F  LSR A
    kit_sep(cpu, 0x20);                                                  // $BB:B130  SEP #$20
    kit_wr8(cpu, kit_dp_c(cpu, 0xBBB123, 0x6E), cpu->a);                 // $BB:B132  STA $6E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBBB123, 0xAA44))); // $BB:B134  LDA $AA44,X
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_c(cpu, 0xBBB123, 0x6E))); // $BB:B137  ORA ($6E)
    kit_wr8(cpu, kit_dp_ind_c(cpu, 0xBBB123, 0x6E), cpu->a);             // $BB:B139  STA ($6E)
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB123, 0x6C)));        // $BB:B13B  LDX $6C

block_B13D:
    KIT_BLOCK(0xBBB13D, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_rep(cpu, 0x20);                                                  // $BB:B13D  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBB13D, 0x4E))); // $BB:B13F  LDA $4E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBBB13D, 0x02), cpu->a);              // $BB:B141  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B143  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B144  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B145  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BB:B146  INX

block_B147:
    KIT_BLOCK(0xBBB147, kit_cycles(kW16, kW16, {0xE6, 0xC8, 0xC8, 0xE2}) + kit_cycles(kW8, kW16, {0x80}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBB147, 0x4E));             // $BB:B147  INC $4E
    kit_iny16<kNoFlags>(cpu);                                            // $BB:B149  INY
    kit_iny16(cpu);                                                      // $BB:B14A  INY
    kit_sep(cpu, 0x20);                                                  // $BB:B14B  SEP #$20
    goto block_B0F5;                                                     // $BB:B14D  BRA $B0F5

block_B14F:
    KIT_BLOCK(0xBBB14F, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86, 0x60}));
    kit_rep(cpu, 0x20);                                                  // $BB:B14F  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBB14F, 0x8E), cpu->x);                // $BB:B151  STX $8E
    KIT_RTS(0xBBB153);                                                   // $BB:B153  RTS
}
