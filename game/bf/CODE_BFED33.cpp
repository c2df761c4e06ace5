// Swinging rope rider placement of the hero in Y, while the rope is the
// held sprite ($1B01): pose offset k = $0D11 - $2670 (mirrored: $78 - k);
// hero frame = base ($063C for slot 2, else $0E38) + k, or base + $78
// while the climb step $1491 is set; from the rider tables ($BF:958A/$95A9
// for slot 2, $95C8/$95E7 otherwise, index k / 4) x = rope x - t - $16 and
// y = rope y + the y byte - $100, or while climbing y + $1491 and x = the
// curve position $14C5. DB = $BF after a placement.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths. The odd-frame block at $BF:EDB9
// has seven bytes and leaves no result; the description gives none of its
// instructions, so the listing stops before it and the interpreter runs it
// from the cartridge on odd frames, handing back at $BF:EDC0.
// gap: $BF:EDB9-$EDBF the odd-frame block (bit 0 of the frame counter set): seven bytes the description does not give; it leaves no result; run by the interpreter from the cartridge (interpret $EDC0)
//
// free bytes: $BF:ED33 $BF:EDA3 $78 direct page, not absolute $0078 (shortest)
// free bytes: $BF:ED42 $BF:ED64 $BF:ED6E $52 direct page, not absolute $0052 (shortest)
// free bytes: $BF:ED44 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:ED59 $BF:ED5F $BF:ED61 $BF:ED7C $BF:ED8B $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:ED84 $BF:ED93 $BF:EDC5 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:EDB4 $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:ED3D $BF:ED89 BRA, not JMP (shortest)
// stated at: $BF:ED33 block
// stated at: $BF:ED3A block
// stated at: $BF:ED3F block
// stated at: $BF:ED42 block
// stated at: $BF:ED4B block
// stated at: $BF:ED59 block
// stated at: $BF:ED61 block
// stated at: $BF:ED6E block
// stated at: $BF:ED77 block
// stated at: $BF:ED7C block
// stated at: $BF:ED8B block
// stated at: $BF:ED98 block
// stated at: $BF:EDA0 block
// stated at: $BF:EDA3 block
// stated at: $BF:EDB9 not met: the odd-frame block's seven bytes are not given (the gap $BF:EDB9-$EDBF)
// stated at: $BF:EDC0 block
// stated at: $BF:EDC5 block
// stated at: $BF:EDD5 RTS
// stated at: $BF:EDD6 block
// stated at: $BF:EDE3 RTS
//
// precision: reconstructed
//
//   $BF:ED33  84 78        STY $78
//   $BF:ED35  C0 02 00     CPY #$0002
//   $BF:ED38  D0 05        BNE $ED3F
//   $BF:ED3A  A9 3C 06     LDA #$063C
//   $BF:ED3D  80 03        BRA $ED42
//   $BF:ED3F  A9 38 0E     LDA #$0E38
//   $BF:ED42  85 52        STA $52
//   $BF:ED44  A6 82        LDX $82
//   $BF:ED46  EC 01 1B     CPX $1B01
//   $BF:ED49  D0 C7        BNE $ED12
//   $BF:ED4B  4B           PHK
//   $BF:ED4C  AB           PLB
//   $BF:ED4D  BD 11 0D     LDA $0D11,X
//   $BF:ED50  38           SEC
//   $BF:ED51  E9 70 26     SBC #$2670
//   $BF:ED54  3C 69 0C     BIT $0C69,X
//   $BF:ED57  50 08        BVC $ED61
//   $BF:ED59  85 4C        STA $4C
//   $BF:ED5B  A9 78 00     LDA #$0078
//   $BF:ED5E  38           SEC
//   $BF:ED5F  E5 4C        SBC $4C
//   $BF:ED61  85 4C        STA $4C
//   $BF:ED63  18           CLC
//   $BF:ED64  65 52        ADC $52
//   $BF:ED66  99 11 0D     STA $0D11,Y
//   $BF:ED69  BD 91 14     LDA $1491,X
//   $BF:ED6C  F0 09        BEQ $ED77
//   $BF:ED6E  A5 52        LDA $52
//   $BF:ED70  18           CLC
//   $BF:ED71  69 78 00     ADC #$0078
//   $BF:ED74  99 11 0D     STA $0D11,Y
//   $BF:ED77  C0 02 00     CPY #$0002
//   $BF:ED7A  D0 0F        BNE $ED8B
//   $BF:ED7C  A5 4C        LDA $4C
//   $BF:ED7E  4A           LSR A
//   $BF:ED7F  4A           LSR A
//   $BF:ED80  A8           TAY
//   $BF:ED81  B9 A9 95     LDA $95A9,Y
//   $BF:ED84  85 76        STA $76
//   $BF:ED86  B9 8A 95     LDA $958A,Y
//   $BF:ED89  80 0D        BRA $ED98
//   $BF:ED8B  A5 4C        LDA $4C
//   $BF:ED8D  4A           LSR A
//   $BF:ED8E  4A           LSR A
//   $BF:ED8F  A8           TAY
//   $BF:ED90  B9 E7 95     LDA $95E7,Y
//   $BF:ED93  85 76        STA $76
//   $BF:ED95  B9 C8 95     LDA $95C8,Y
//   $BF:ED98  29 FF 00     AND #$00FF
//   $BF:ED9B  C9 80 00     CMP #$0080
//   $BF:ED9E  90 03        BCC $EDA3
//   $BF:EDA0  09 00 FF     ORA #$FF00
//   $BF:EDA3  A4 78        LDY $78
//   $BF:EDA5  49 FF FF     EOR #$FFFF
//   $BF:EDA8  1A           INC A
//   $BF:EDA9  18           CLC
//   $BF:EDAA  7D 19 0B     ADC $0B19,X
//   $BF:EDAD  38           SEC
//   $BF:EDAE  E9 16 00     SBC #$0016
//   $BF:EDB1  99 19 0B     STA $0B19,Y
//   $BF:EDB4  A5 28        LDA $28
//   $BF:EDB6  4A           LSR A
//   $BF:EDB7  90 07        BCC $EDC0  // interpret $EDC0
//
//   $BF:EDC0  BD 91 14     LDA $1491,X
//   $BF:EDC3  D0 11        BNE $EDD6
//   $BF:EDC5  A5 76        LDA $76
//   $BF:EDC7  29 FF 00     AND #$00FF
//   $BF:EDCA  18           CLC
//   $BF:EDCB  7D C1 0B     ADC $0BC1,X
//   $BF:EDCE  38           SEC
//   $BF:EDCF  E9 00 01     SBC #$0100
//   $BF:EDD2  99 C1 0B     STA $0BC1,Y
//   $BF:EDD5  60           RTS
//   $BF:EDD6  18           CLC
//   $BF:EDD7  79 C1 0B     ADC $0BC1,Y
//   $BF:EDDA  99 C1 0B     STA $0BC1,Y
//   $BF:EDDD  BD C5 14     LDA $14C5,X
//   $BF:EDE0  99 19 0B     STA $0B19,Y
//   $BF:EDE3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFED33_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFED33_M0X0", 0xBFED33);

    KIT_BLOCK(0xBFED33, kit_cycles(kW16, kW16, {0x84, 0xC0, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFED33, 0x78), cpu->y);                // $BF:ED33  STY $78
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BF:ED35  CPY #$0002
    if (kit_branch(cpu, 0xBFED33, !cpu->flag_z)) goto block_ED3F;        // $BF:ED38  BNE $ED3F

    KIT_BLOCK(0xBFED3A, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x063C);                                              // $BF:ED3A  LDA #$063C
    goto block_ED42;                                                     // $BF:ED3D  BRA $ED42

block_ED3F:
    KIT_BLOCK(0xBFED3F, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0E38);                                    // $BF:ED3F  LDA #$0E38

block_ED42:
    KIT_BLOCK(0xBFED42, kit_cycles(kW16, kW16, {0x85, 0xA6, 0xEC, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFED42, 0x52), cpu->a);                // $BF:ED42  STA $52
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFED42, 0x82))); // $BF:ED44  LDX $82
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));                 // $BF:ED46  CPX $1B01
    if (kit_branch(cpu, 0xBFED42, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFED12, 0xBFED49); // $BF:ED49  BNE $ED12

    KIT_BLOCK(0xBFED4B, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0x38, 0xE9, 0x3C, 0x50}));
    kit_phk(cpu);                                                        // $BF:ED4B  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BF:ED4C  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFED4B, 0x0D11))); // $BF:ED4D  LDA $0D11,X
    kit_sec(cpu);                                                        // $BF:ED50  SEC
    kit_sbc16<kNoFlags>(cpu, 0x2670);                                    // $BF:ED51  SBC #$2670
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFED4B, 0x0C69))); // $BF:ED54  BIT $0C69,X
    if (kit_branch(cpu, 0xBFED4B, !cpu->flag_v)) goto block_ED61;        // $BF:ED57  BVC $ED61

    KIT_BLOCK(0xBFED59, kit_cycles(kW16, kW16, {0x85, 0xA9, 0x38, 0xE5}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFED59, 0x4C), cpu->a);                // $BF:ED59  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x0078);                                    // $BF:ED5B  LDA #$0078
    kit_sec(cpu);                                                        // $BF:ED5E  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFED59, 0x4C))); // $BF:ED5F  SBC $4C

block_ED61:
    KIT_BLOCK(0xBFED61, kit_cycles(kW16, kW16, {0x85, 0x18, 0x65, 0x99, 0xBD, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFED61, 0x4C), cpu->a);                // $BF:ED61  STA $4C
    kit_clc(cpu);                                                        // $BF:ED63  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFED61, 0x52))); // $BF:ED64  ADC $52
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $BF:ED66  STA $0D11,Y
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFED61, 0x1491))); // $BF:ED69  LDA $1491,X
    if (kit_branch(cpu, 0xBFED61, cpu->flag_z)) goto block_ED77;         // $BF:ED6C  BEQ $ED77

    KIT_BLOCK(0xBFED6E, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFED6E, 0x52))); // $BF:ED6E  LDA $52
    kit_clc(cpu);                                                        // $BF:ED70  CLC
    kit_adc16<kFlagV>(cpu, 0x0078);                                      // $BF:ED71  ADC #$0078
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $BF:ED74  STA $0D11,Y

block_ED77:
    KIT_BLOCK(0xBFED77, kit_cycles(kW16, kW16, {0xC0, 0xD0}));
    kit_cpy16<kFlagZ>(cpu, 0x0002);                                      // $BF:ED77  CPY #$0002
    if (kit_branch(cpu, 0xBFED77, !cpu->flag_z)) goto block_ED8B;        // $BF:ED7A  BNE $ED8B

    KIT_BLOCK(0xBFED7C, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0xA8, 0xB9, 0x85, 0xB9, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFED7C, 0x4C))); // $BF:ED7C  LDA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ED7E  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:ED7F  LSR A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:ED80  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFED7C, 0x95A9))); // $BF:ED81  LDA $95A9,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFED7C, 0x76), cpu->a);                // $BF:ED84  STA $76
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFED7C, 0x958A)));  // $BF:ED86  LDA $958A,Y
    goto block_ED98;                                                     // $BF:ED89  BRA $ED98

block_ED8B:
    KIT_BLOCK(0xBFED8B, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0xA8, 0xB9, 0x85, 0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFED8B, 0x4C))); // $BF:ED8B  LDA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ED8D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ED8E  LSR A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:ED8F  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFED8B, 0x95E7))); // $BF:ED90  LDA $95E7,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFED8B, 0x76), cpu->a);                // $BF:ED93  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFED8B, 0x95C8))); // $BF:ED95  LDA $95C8,Y

block_ED98:
    KIT_BLOCK(0xBFED98, kit_cycles(kW16, kW16, {0x29, 0xC9, 0x90}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:ED98  AND #$00FF
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $BF:ED9B  CMP #$0080
    if (kit_branch(cpu, 0xBFED98, !cpu->flag_c)) goto block_EDA3;        // $BF:ED9E  BCC $EDA3

    KIT_BLOCK(0xBFEDA0, kit_cycles(kW16, kW16, {0x09}));
    kit_ora16<kNoFlags>(cpu, 0xFF00);                                    // $BF:EDA0  ORA #$FF00

block_EDA3:
    KIT_BLOCK(0xBFEDA3, kit_cycles(kW16, kW16, {0xA4, 0x49, 0x1A, 0x18, 0x7D, 0x38, 0xE9, 0x99, 0xA5, 0x4A, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEDA3, 0x78))); // $BF:EDA3  LDY $78
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:EDA5  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:EDA8  INC A
    kit_clc(cpu);                                                        // $BF:EDA9  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEDA3, 0x0B19))); // $BF:EDAA  ADC $0B19,X
    kit_sec(cpu);                                                        // $BF:EDAD  SEC
    kit_sbc16<kFlagV>(cpu, 0x0016);                                      // $BF:EDAE  SBC #$0016
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:EDB1  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEDA3, 0x28))); // $BF:EDB4  LDA $28
    kit_lsr_a16(cpu);                                                    // $BF:EDB6  LSR A
    if (kit_branch(cpu, 0xBFEDA3, !cpu->flag_c)) goto block_EDC0;        // $BF:EDB7  BCC $EDC0
    KIT_INTERPRET_GAP(0xBFEDB9, 0xBFEDC0, 0, block_EDC0);                // the interpreter runs $BF:EDB9 on and hands back at $BF:EDC0

block_EDC0:
    KIT_BLOCK(0xBFEDC0, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEDC0, 0x1491))); // $BF:EDC0  LDA $1491,X
    if (kit_branch(cpu, 0xBFEDC0, !cpu->flag_z)) goto block_EDD6;        // $BF:EDC3  BNE $EDD6

    KIT_BLOCK(0xBFEDC5, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x18, 0x7D, 0x38, 0xE9, 0x99, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEDC5, 0x76))); // $BF:EDC5  LDA $76
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:EDC7  AND #$00FF
    kit_clc(cpu);                                                        // $BF:EDCA  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEDC5, 0x0BC1))); // $BF:EDCB  ADC $0BC1,X
    kit_sec(cpu);                                                        // $BF:EDCE  SEC
    kit_sbc16(cpu, 0x0100);                                              // $BF:EDCF  SBC #$0100
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:EDD2  STA $0BC1,Y
    KIT_RTS(0xBFEDD5);                                                   // $BF:EDD5  RTS

block_EDD6:
    KIT_BLOCK(0xBFEDD6, kit_cycles(kW16, kW16, {0x18, 0x79, 0x99, 0xBD, 0x99, 0x60}));
    kit_clc(cpu);                                                        // $BF:EDD6  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEDD6, 0x0BC1))); // $BF:EDD7  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:EDDA  STA $0BC1,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEDD6, 0x14C5)));  // $BF:EDDD  LDA $14C5,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:EDE0  STA $0B19,Y
    KIT_RTS(0xBFEDE3);                                                   // $BF:EDE3  RTS
}
