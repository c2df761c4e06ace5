// VBlank work of the BG3 effect driven by FadeState (handler CODE_808CDC):
// the start of HDMA channel 2's table steps back 3 bytes every second frame
// from $1C85 to $1C28; bit 15 of $1E01 uploads the 128-colour buffer to
// CGRAM; by the state $1DF1 the BG3 animations A ($5E00, odd frames), B
// ($5F00, every frame, states 4 and above) and C ($6000, state 5, odd
// frames) come from banks $DE/$DF by DMA channel 1; the changes 2 -> 1 and
// 4 -> 3 blank their graphics; BG3SC is $78, or $7C in state 5, where HDMA
// channel 2 alone runs and BG3's horizontal scroll follows a wave.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// tables behind its RTS fix the lengths. Where the steps leave a length
// open the reconstruction chooses: the source bank of the transfers from
// banks $DE and $DF is stored with a long address, a VMADD write inside a
// transfer block is preceded by REP #$20, and the wave's scroll write reads
// dp $4C by its absolute address.
//
// free bytes: $80:89E9 JMP $8A5F, not BRA: the stated addresses fix its length (stated)
// free bytes: $80:8B67 BIT #$0040 for the bit test: A is read again (mnemonic)
// free bytes: $80:8B7B AND #$0080 for the bit test: A is loaded again before it is read (mnemonic)
// free bytes: $80:8B89 LDA $004C absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $80:89A0 $80:89F2 $80:89F9 $80:8A67 $80:8B34 $80:8B3B $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:8B62 $80:8B79 $80:8B8D $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:89A9 $80:89AD $80:8B77 $80:8B80 $80:8B85 $4C direct page, not absolute $004C (shortest)
// stated at: $80:89A0 block
// stated at: $80:89BB block
// stated at: $80:89E1 block
// stated at: $80:89E9 JMP
// stated at: $80:89EC block
// stated at: $80:89F9 block
// stated at: $80:8A20 block
// stated at: $80:8A28 block
// stated at: $80:8A30 block
// stated at: $80:8A5F block
// stated at: $80:8A67 block
// stated at: $80:8A97 block
// stated at: $80:8A9F block
// stated at: $80:8AA7 block
// stated at: $80:8AAF block
// stated at: $80:8B0E block
// stated at: $80:8B1C JMP
// stated at: $80:8B1F block
// stated at: $80:8B3B block
// stated at: $80:8B6C block
// stated at: $80:8B6F block
// stated at: $80:8B80 block
// stated at: $80:8B87 block
// stated at: $80:8BA7 block
// stated at: $80:8BA7 RTS
//
// precision: reconstructed
//
//   $80:89A0  A5 28        LDA $28
//   $80:89A2  4A           LSR A
//   $80:89A3  49 1F 00     EOR #$001F
//   $80:89A6  29 1F 00     AND #$001F
//   $80:89A9  85 4C        STA $4C
//   $80:89AB  0A           ASL A
//   $80:89AC  18           CLC
//   $80:89AD  65 4C        ADC $4C
//   $80:89AF  18           CLC
//   $80:89B0  69 28 1C     ADC #$1C28
//   $80:89B3  8D 22 43     STA $4322
//   $80:89B6  AD 01 1E     LDA $1E01
//   $80:89B9  10 26        BPL $89E1
//   $80:89BB  A9 00 00     LDA #$0000
//   $80:89BE  8D 12 43     STA $4312
//   $80:89C1  A9 00 01     LDA #$0100
//   $80:89C4  8D 15 43     STA $4315
//   $80:89C7  A9 00 22     LDA #$2200
//   $80:89CA  8D 10 43     STA $4310
//   $80:89CD  E2 20        SEP #$20
//   $80:89CF  A9 7F        LDA #$7F
//   $80:89D1  8D 14 43     STA $4314
//   $80:89D4  9C 21 21     STZ $2121
//   $80:89D7  A9 02        LDA #$02
//   $80:89D9  8D 0B 42     STA $420B
//   $80:89DC  C2 20        REP #$20
//   $80:89DE  9C 01 1E     STZ $1E01
//   $80:89E1  AD F1 1D     LDA $1DF1
//   $80:89E4  C9 02 00     CMP #$0002
//   $80:89E7  B0 03        BCS $89EC
//   $80:89E9  4C 5F 8A     JMP $8A5F
//   $80:89EC  A9 00 5E     LDA #$5E00
//   $80:89EF  8D 16 21     STA $2116
//   $80:89F2  A5 28        LDA $28
//   $80:89F4  29 01 00     AND #$0001
//   $80:89F7  F0 27        BEQ $8A20
//   $80:89F9  A5 28        LDA $28
//   $80:89FB  29 0E 00     AND #$000E
//   $80:89FE  AA           TAX
//   $80:89FF  BD E8 8B     LDA $8BE8,X
//   $80:8A02  8D 12 43     STA $4312
//   $80:8A05  A9 00 02     LDA #$0200
//   $80:8A08  8D 15 43     STA $4315
//   $80:8A0B  A9 01 18     LDA #$1801
//   $80:8A0E  8D 10 43     STA $4310
//   $80:8A11  E2 20        SEP #$20
//   $80:8A13  A9 DE        LDA #$DE
//   $80:8A15  8F 14 43 00  STA $00:4314
//   $80:8A19  A9 02        LDA #$02
//   $80:8A1B  8D 0B 42     STA $420B
//   $80:8A1E  C2 20        REP #$20
//   $80:8A20  AD F1 1D     LDA $1DF1
//   $80:8A23  C9 02 00     CMP #$0002
//   $80:8A26  D0 37        BNE $8A5F
//   $80:8A28  AD F3 1D     LDA $1DF3
//   $80:8A2B  C9 01 00     CMP #$0001
//   $80:8A2E  D0 2F        BNE $8A5F
//   $80:8A30  A9 01 00     LDA #$0001
//   $80:8A33  8D F1 1D     STA $1DF1
//   $80:8A36  C2 20        REP #$20
//   $80:8A38  A9 00 5E     LDA #$5E00
//   $80:8A3B  8D 16 21     STA $2116
//   $80:8A3E  A9 74 EE     LDA #$EE74
//   $80:8A41  8D 12 43     STA $4312
//   $80:8A44  A9 00 02     LDA #$0200
//   $80:8A47  8D 15 43     STA $4315
//   $80:8A4A  A9 09 18     LDA #$1809
//   $80:8A4D  8D 10 43     STA $4310
//   $80:8A50  E2 20        SEP #$20
//   $80:8A52  A9 DE        LDA #$DE
//   $80:8A54  8F 14 43 00  STA $00:4314
//   $80:8A58  A9 02        LDA #$02
//   $80:8A5A  8D 0B 42     STA $420B
//   $80:8A5D  C2 20        REP #$20
//   $80:8A5F  AD F1 1D     LDA $1DF1
//   $80:8A62  C9 04 00     CMP #$0004
//   $80:8A65  90 30        BCC $8A97
//   $80:8A67  A5 28        LDA $28
//   $80:8A69  0A           ASL A
//   $80:8A6A  29 0E 00     AND #$000E
//   $80:8A6D  AA           TAX
//   $80:8A6E  C2 20        REP #$20
//   $80:8A70  A9 00 5F     LDA #$5F00
//   $80:8A73  8D 16 21     STA $2116
//   $80:8A76  BD E8 8B     LDA $8BE8,X
//   $80:8A79  8D 12 43     STA $4312
//   $80:8A7C  A9 00 02     LDA #$0200
//   $80:8A7F  8D 15 43     STA $4315
//   $80:8A82  A9 01 18     LDA #$1801
//   $80:8A85  8D 10 43     STA $4310
//   $80:8A88  E2 20        SEP #$20
//   $80:8A8A  A9 DE        LDA #$DE
//   $80:8A8C  8F 14 43 00  STA $00:4314
//   $80:8A90  A9 02        LDA #$02
//   $80:8A92  8D 0B 42     STA $420B
//   $80:8A95  C2 20        REP #$20
//   $80:8A97  AD F1 1D     LDA $1DF1
//   $80:8A9A  C9 04 00     CMP #$0004
//   $80:8A9D  D0 6F        BNE $8B0E
//   $80:8A9F  AD F3 1D     LDA $1DF3
//   $80:8AA2  C9 03 00     CMP #$0003
//   $80:8AA5  D0 67        BNE $8B0E
//   $80:8AA7  AD F5 1D     LDA $1DF5
//   $80:8AAA  C9 20 00     CMP #$0020
//   $80:8AAD  F0 5F        BEQ $8B0E
//   $80:8AAF  A9 03 00     LDA #$0003
//   $80:8AB2  8D F1 1D     STA $1DF1
//   $80:8AB5  C2 20        REP #$20
//   $80:8AB7  A9 00 5F     LDA #$5F00
//   $80:8ABA  8D 16 21     STA $2116
//   $80:8ABD  A9 74 EE     LDA #$EE74
//   $80:8AC0  8D 12 43     STA $4312
//   $80:8AC3  A9 00 02     LDA #$0200
//   $80:8AC6  8D 15 43     STA $4315
//   $80:8AC9  A9 09 18     LDA #$1809
//   $80:8ACC  8D 10 43     STA $4310
//   $80:8ACF  E2 20        SEP #$20
//   $80:8AD1  A9 DE        LDA #$DE
//   $80:8AD3  8F 14 43 00  STA $00:4314
//   $80:8AD7  A9 02        LDA #$02
//   $80:8AD9  8D 0B 42     STA $420B
//   $80:8ADC  C2 20        REP #$20
//   $80:8ADE  C2 20        REP #$20
//   $80:8AE0  A9 00 60     LDA #$6000
//   $80:8AE3  8D 16 21     STA $2116
//   $80:8AE6  A9 80 06     LDA #$0680
//   $80:8AE9  8D 12 43     STA $4312
//   $80:8AEC  A9 00 04     LDA #$0400
//   $80:8AEF  8D 15 43     STA $4315
//   $80:8AF2  A9 01 18     LDA #$1801
//   $80:8AF5  8D 10 43     STA $4310
//   $80:8AF8  E2 20        SEP #$20
//   $80:8AFA  A9 DF        LDA #$DF
//   $80:8AFC  8F 14 43 00  STA $00:4314
//   $80:8B00  9C 11 21     STZ $2111
//   $80:8B03  9C 11 21     STZ $2111
//   $80:8B06  C2 20        REP #$20
//   $80:8B08  A9 02 00     LDA #$0002
//   $80:8B0B  8D 0B 42     STA $420B
//   $80:8B0E  A9 78 00     LDA #$0078
//   $80:8B11  8D 09 21     STA $2109
//   $80:8B14  AD F1 1D     LDA $1DF1
//   $80:8B17  C9 05 00     CMP #$0005
//   $80:8B1A  F0 03        BEQ $8B1F
//   $80:8B1C  4C A7 8B     JMP $8BA7
//   $80:8B1F  E2 20        SEP #$20
//   $80:8B21  A9 04        LDA #$04
//   $80:8B23  8D 0C 42     STA $420C
//   $80:8B26  C2 20        REP #$20
//   $80:8B28  A9 7C 00     LDA #$007C
//   $80:8B2B  8D 09 21     STA $2109
//   $80:8B2E  A9 00 60     LDA #$6000
//   $80:8B31  8D 16 21     STA $2116
//   $80:8B34  A5 28        LDA $28
//   $80:8B36  29 01 00     AND #$0001
//   $80:8B39  F0 6C        BEQ $8BA7
//   $80:8B3B  A5 28        LDA $28
//   $80:8B3D  29 0E 00     AND #$000E
//   $80:8B40  AA           TAX
//   $80:8B41  BD F8 8B     LDA $8BF8,X
//   $80:8B44  8D 12 43     STA $4312
//   $80:8B47  A9 00 04     LDA #$0400
//   $80:8B4A  8D 15 43     STA $4315
//   $80:8B4D  A9 01 18     LDA #$1801
//   $80:8B50  8D 10 43     STA $4310
//   $80:8B53  E2 20        SEP #$20
//   $80:8B55  A9 DE        LDA #$DE
//   $80:8B57  8F 14 43 00  STA $00:4314
//   $80:8B5B  A9 02        LDA #$02
//   $80:8B5D  8D 0B 42     STA $420B
//   $80:8B60  C2 20        REP #$20
//   $80:8B62  A5 28        LDA $28
//   $80:8B64  29 7F 00     AND #$007F
//   $80:8B67  89 40 00     BIT #$0040
//   $80:8B6A  F0 03        BEQ $8B6F
//   $80:8B6C  49 7F 00     EOR #$007F
//   $80:8B6F  AA           TAX
//   $80:8B70  BD A8 8B     LDA $8BA8,X
//   $80:8B73  29 FF 00     AND #$00FF
//   $80:8B76  4A           LSR A
//   $80:8B77  85 4C        STA $4C
//   $80:8B79  A5 28        LDA $28
//   $80:8B7B  29 80 00     AND #$0080
//   $80:8B7E  F0 07        BEQ $8B87
//   $80:8B80  A5 4C        LDA $4C
//   $80:8B82  49 FF FF     EOR #$FFFF
//   $80:8B85  85 4C        STA $4C
//   $80:8B87  E2 20        SEP #$20
//   $80:8B89  AD 4C 00     LDA $004C
//   $80:8B8C  18           CLC
//   $80:8B8D  65 28        ADC $28
//   $80:8B8F  8D 11 21     STA $2111
//   $80:8B92  A9 00        LDA #$00
//   $80:8B94  8D 11 21     STA $2111
//   $80:8B97  C2 20        REP #$20
//   $80:8B99  E2 20        SEP #$20
//   $80:8B9B  A9 00        LDA #$00
//   $80:8B9D  8D 12 21     STA $2112
//   $80:8BA0  A9 00        LDA #$00
//   $80:8BA2  8D 12 21     STA $2112
//   $80:8BA5  C2 20        REP #$20
//   $80:8BA7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Fade_VBlankUploadBG3AndPalette_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Fade_VBlankUploadBG3AndPalette_M0X0", 0x8089A0);

    KIT_BLOCK(0x8089A0, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x49, 0x29, 0x85, 0x0A, 0x18, 0x65, 0x18, 0x69, 0x8D, 0xAD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8089A0, 0x28))); // $80:89A0  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:89A2  LSR A
    kit_eor16<kNoFlags>(cpu, 0x001F);                                    // $80:89A3  EOR #$001F
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:89A6  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x8089A0, 0x4C), cpu->a);                // $80:89A9  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:89AB  ASL A
    kit_clc(cpu);                                                        // $80:89AC  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8089A0, 0x4C))); // $80:89AD  ADC $4C
    kit_clc(cpu);                                                        // $80:89AF  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x1C28);                             // $80:89B0  ADC #$1C28
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->a);                         // $80:89B3  STA $4322
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E01)));         // $80:89B6  LDA $1E01
    if (kit_branch(cpu, 0x8089A0, !cpu->flag_n)) goto block_89E1;        // $80:89B9  BPL $89E1

    KIT_BLOCK(0x8089BB, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x9C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:89BB  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:89BE  STA $4312
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:89C1  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:89C4  STA $4315
    kit_lda16(cpu, 0x2200);                                              // $80:89C7  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:89CA  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:89CD  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x7F);                                       // $80:89CF  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4314), cpu->a);                          // $80:89D1  STA $4314
    kit_wr8(cpu, kit_abs(cpu, 0x2121), 0);                               // $80:89D4  STZ $2121
    kit_lda8(cpu, 0x02);                                                 // $80:89D7  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:89D9  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:89DC  REP #$20
    kit_wr16(cpu, kit_abs(cpu, 0x1E01), 0);                              // $80:89DE  STZ $1E01

block_89E1:
    KIT_BLOCK(0x8089E1, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $80:89E1  LDA $1DF1
    kit_cmp16(cpu, 0x0002);                                              // $80:89E4  CMP #$0002
    if (kit_branch(cpu, 0x8089E1, cpu->flag_c)) goto block_89EC;         // $80:89E7  BCS $89EC

    KIT_BLOCK(0x8089E9, kit_cycles(kW16, kW16, {0x4C}));
    goto block_8A5F;                                                     // $80:89E9  JMP $8A5F

block_89EC:
    KIT_BLOCK(0x8089EC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x5E00);                                    // $80:89EC  LDA #$5E00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:89EF  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8089EC, 0x28))); // $80:89F2  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:89F4  AND #$0001
    if (kit_branch(cpu, 0x8089EC, cpu->flag_z)) goto block_8A20;         // $80:89F7  BEQ $8A20

    KIT_BLOCK(0x8089F9, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xAA, 0xBD, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8F, 0xA9, 0x8D, 0xC2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8089F9, 0x28))); // $80:89F9  LDA $28
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $80:89FB  AND #$000E
    kit_tax16<kNoFlags>(cpu);                                            // $80:89FE  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8089F9, 0x8BE8))); // $80:89FF  LDA $8BE8,X
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:8A02  STA $4312
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:8A05  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:8A08  STA $4315
    kit_lda16(cpu, 0x1801);                                              // $80:8A0B  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:8A0E  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:8A11  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0xDE);                                       // $80:8A13  LDA #$DE
    kit_wr8(cpu, kit_long(cpu, 0x004314), cpu->a);                       // $80:8A15  STA $00:4314
    kit_lda8(cpu, 0x02);                                                 // $80:8A19  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:8A1B  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:8A1E  REP #$20

block_8A20:
    KIT_BLOCK(0x808A20, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $80:8A20  LDA $1DF1
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $80:8A23  CMP #$0002
    if (kit_branch(cpu, 0x808A20, !cpu->flag_z)) goto block_8A5F;        // $80:8A26  BNE $8A5F

    KIT_BLOCK(0x808A28, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $80:8A28  LDA $1DF3
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:8A2B  CMP #$0001
    if (kit_branch(cpu, 0x808A28, !cpu->flag_z)) goto block_8A5F;        // $80:8A2E  BNE $8A5F

    KIT_BLOCK(0x808A30, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8F, 0xA9, 0x8D, 0xC2}));
    kit_lda16(cpu, 0x0001);                                              // $80:8A30  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $80:8A33  STA $1DF1
    kit_rep(cpu, 0x20);                                                  // $80:8A36  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x5E00);                                    // $80:8A38  LDA #$5E00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:8A3B  STA $2116
    kit_lda16<kNoFlags>(cpu, 0xEE74);                                    // $80:8A3E  LDA #$EE74
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:8A41  STA $4312
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:8A44  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:8A47  STA $4315
    kit_lda16(cpu, 0x1809);                                              // $80:8A4A  LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:8A4D  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:8A50  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0xDE);                                       // $80:8A52  LDA #$DE
    kit_wr8(cpu, kit_long(cpu, 0x004314), cpu->a);                       // $80:8A54  STA $00:4314
    kit_lda8(cpu, 0x02);                                                 // $80:8A58  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:8A5A  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:8A5D  REP #$20

block_8A5F:
    KIT_BLOCK(0x808A5F, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $80:8A5F  LDA $1DF1
    kit_cmp16<kFlagC>(cpu, 0x0004);                                      // $80:8A62  CMP #$0004
    if (kit_branch(cpu, 0x808A5F, !cpu->flag_c)) goto block_8A97;        // $80:8A65  BCC $8A97

    KIT_BLOCK(0x808A67, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x29, 0xAA, 0xC2, 0xA9, 0x8D, 0xBD, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8F, 0xA9, 0x8D, 0xC2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808A67, 0x28))); // $80:8A67  LDA $28
    kit_asl_a16<kFlagC>(cpu);                                            // $80:8A69  ASL A
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $80:8A6A  AND #$000E
    kit_tax16(cpu);                                                      // $80:8A6D  TAX
    kit_rep(cpu, 0x20);                                                  // $80:8A6E  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x5F00);                                    // $80:8A70  LDA #$5F00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:8A73  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x808A67, 0x8BE8))); // $80:8A76  LDA $8BE8,X
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:8A79  STA $4312
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:8A7C  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:8A7F  STA $4315
    kit_lda16(cpu, 0x1801);                                              // $80:8A82  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:8A85  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:8A88  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0xDE);                                       // $80:8A8A  LDA #$DE
    kit_wr8(cpu, kit_long(cpu, 0x004314), cpu->a);                       // $80:8A8C  STA $00:4314
    kit_lda8(cpu, 0x02);                                                 // $80:8A90  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:8A92  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:8A95  REP #$20

block_8A97:
    KIT_BLOCK(0x808A97, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $80:8A97  LDA $1DF1
    kit_cmp16<kFlagZ>(cpu, 0x0004);                                      // $80:8A9A  CMP #$0004
    if (kit_branch(cpu, 0x808A97, !cpu->flag_z)) goto block_8B0E;        // $80:8A9D  BNE $8B0E

    KIT_BLOCK(0x808A9F, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $80:8A9F  LDA $1DF3
    kit_cmp16<kFlagZ>(cpu, 0x0003);                                      // $80:8AA2  CMP #$0003
    if (kit_branch(cpu, 0x808A9F, !cpu->flag_z)) goto block_8B0E;        // $80:8AA5  BNE $8B0E

    KIT_BLOCK(0x808AA7, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));       // $80:8AA7  LDA $1DF5
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0020);                             // $80:8AAA  CMP #$0020
    if (kit_branch(cpu, 0x808AA7, cpu->flag_z)) goto block_8B0E;         // $80:8AAD  BEQ $8B0E

    KIT_BLOCK(0x808AAF, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8F, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8F, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0003);                                              // $80:8AAF  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $80:8AB2  STA $1DF1
    kit_rep(cpu, 0x20);                                                  // $80:8AB5  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x5F00);                                    // $80:8AB7  LDA #$5F00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:8ABA  STA $2116
    kit_lda16<kNoFlags>(cpu, 0xEE74);                                    // $80:8ABD  LDA #$EE74
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:8AC0  STA $4312
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:8AC3  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:8AC6  STA $4315
    kit_lda16(cpu, 0x1809);                                              // $80:8AC9  LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:8ACC  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:8ACF  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0xDE);                                       // $80:8AD1  LDA #$DE
    kit_wr8(cpu, kit_long(cpu, 0x004314), cpu->a);                       // $80:8AD3  STA $00:4314
    kit_lda8(cpu, 0x02);                                                 // $80:8AD7  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:8AD9  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:8ADC  REP #$20
    kit_rep(cpu, 0x20);                                                  // $80:8ADE  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x6000);                                    // $80:8AE0  LDA #$6000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:8AE3  STA $2116
    kit_lda16<kNoFlags>(cpu, 0x0680);                                    // $80:8AE6  LDA #$0680
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:8AE9  STA $4312
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $80:8AEC  LDA #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:8AEF  STA $4315
    kit_lda16(cpu, 0x1801);                                              // $80:8AF2  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:8AF5  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:8AF8  SEP #$20
    kit_lda8(cpu, 0xDF);                                                 // $80:8AFA  LDA #$DF
    kit_wr8(cpu, kit_long(cpu, 0x004314), cpu->a);                       // $80:8AFC  STA $00:4314
    kit_wr8(cpu, kit_abs(cpu, 0x2111), 0);                               // $80:8B00  STZ $2111
    kit_wr8(cpu, kit_abs(cpu, 0x2111), 0);                               // $80:8B03  STZ $2111
    kit_rep(cpu, 0x20);                                                  // $80:8B06  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:8B08  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                         // $80:8B0B  STA $420B

block_8B0E:
    KIT_BLOCK(0x808B0E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0078);                                    // $80:8B0E  LDA #$0078
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a);                         // $80:8B11  STA $2109
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $80:8B14  LDA $1DF1
    kit_cmp16(cpu, 0x0005);                                              // $80:8B17  CMP #$0005
    if (kit_branch(cpu, 0x808B0E, cpu->flag_z)) goto block_8B1F;         // $80:8B1A  BEQ $8B1F

    KIT_BLOCK(0x808B1C, kit_cycles(kW16, kW16, {0x4C}));
    goto block_8BA7;                                                     // $80:8B1C  JMP $8BA7

block_8B1F:
    KIT_BLOCK(0x808B1F, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA5, 0x29, 0xF0}));
    kit_sep(cpu, 0x20);                                                  // $80:8B1F  SEP #$20
    kit_lda8(cpu, 0x04);                                                 // $80:8B21  LDA #$04
    kit_wr8(cpu, kit_abs(cpu, 0x420C), cpu->a);                          // $80:8B23  STA $420C
    kit_rep(cpu, 0x20);                                                  // $80:8B26  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x007C);                                    // $80:8B28  LDA #$007C
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a);                         // $80:8B2B  STA $2109
    kit_lda16<kNoFlags>(cpu, 0x6000);                                    // $80:8B2E  LDA #$6000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:8B31  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808B1F, 0x28))); // $80:8B34  LDA $28
    kit_and16(cpu, 0x0001);                                              // $80:8B36  AND #$0001
    if (kit_branch(cpu, 0x808B1F, cpu->flag_z)) goto block_8BA7;         // $80:8B39  BEQ $8BA7

    KIT_BLOCK(0x808B3B, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xAA, 0xBD, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8F, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x29, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808B3B, 0x28))); // $80:8B3B  LDA $28
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $80:8B3D  AND #$000E
    kit_tax16<kNoFlags>(cpu);                                            // $80:8B40  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x808B3B, 0x8BF8))); // $80:8B41  LDA $8BF8,X
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:8B44  STA $4312
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $80:8B47  LDA #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:8B4A  STA $4315
    kit_lda16(cpu, 0x1801);                                              // $80:8B4D  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:8B50  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:8B53  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0xDE);                                       // $80:8B55  LDA #$DE
    kit_wr8(cpu, kit_long(cpu, 0x004314), cpu->a);                       // $80:8B57  STA $00:4314
    kit_lda8(cpu, 0x02);                                                 // $80:8B5B  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:8B5D  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:8B60  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808B3B, 0x28))); // $80:8B62  LDA $28
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:8B64  AND #$007F
    kit_bit_imm16(cpu, 0x0040);                                          // $80:8B67  BIT #$0040
    if (kit_branch(cpu, 0x808B3B, cpu->flag_z)) goto block_8B6F;         // $80:8B6A  BEQ $8B6F

    KIT_BLOCK(0x808B6C, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $80:8B6C  EOR #$007F

block_8B6F:
    KIT_BLOCK(0x808B6F, kit_cycles(kW16, kW16, {0xAA, 0xBD, 0x29, 0x4A, 0x85, 0xA5, 0x29, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:8B6F  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x808B6F, 0x8BA8))); // $80:8B70  LDA $8BA8,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:8B73  AND #$00FF
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:8B76  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x808B6F, 0x4C), cpu->a);                // $80:8B77  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808B6F, 0x28))); // $80:8B79  LDA $28
    kit_and16(cpu, 0x0080);                                              // $80:8B7B  AND #$0080
    if (kit_branch(cpu, 0x808B6F, cpu->flag_z)) goto block_8B87;         // $80:8B7E  BEQ $8B87

    KIT_BLOCK(0x808B80, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808B80, 0x4C))); // $80:8B80  LDA $4C
    kit_eor16(cpu, 0xFFFF);                                              // $80:8B82  EOR #$FFFF
    kit_wr16(cpu, kit_dp_c(cpu, 0x808B80, 0x4C), cpu->a);                // $80:8B85  STA $4C

block_8B87:
    KIT_BLOCK(0x808B87, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x18, 0x65, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}));
    kit_sep(cpu, 0x20);                                                  // $80:8B87  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x004C)));         // $80:8B89  LDA $004C
    kit_clc(cpu);                                                        // $80:8B8C  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x808B87, 0x28))); // $80:8B8D  ADC $28
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                          // $80:8B8F  STA $2111
    kit_lda8(cpu, 0x00);                                                 // $80:8B92  LDA #$00
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                          // $80:8B94  STA $2111
    kit_rep(cpu, 0x20);                                                  // $80:8B97  REP #$20
    kit_sep(cpu, 0x20);                                                  // $80:8B99  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $80:8B9B  LDA #$00
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:8B9D  STA $2112
    kit_lda8(cpu, 0x00);                                                 // $80:8BA0  LDA #$00
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:8BA2  STA $2112
    kit_rep(cpu, 0x20);                                                  // $80:8BA5  REP #$20

block_8BA7:
    KIT_BLOCK(0x808BA7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808BA7);                                                   // $80:8BA7  RTS
}
