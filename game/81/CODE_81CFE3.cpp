// Palette flash step: rewrites the colour words of the two HDMA colour-band
// tables from channel entries 240-371 of FadeChannelValues, starting at the
// offset in dp $CF (CODE_81CF9F leaves $05A0 there, entry 240): $1B44 + 5k
// for k = 0-101 (while Y is below $1D42), then $1D54 + 5k for k = 0-29
// (while Y is below $1DEA), each colour built like CODE_81CFA3's. Then the
// flash position $1DFF moves one unit toward $1DFD (down when bit 15 of
// $1DFD - $1DFF is set); the call that makes them equal drops the flash's
// sprite palette slot references through CODE_B6B0D0. Equal positions on
// entry: only the colours are rewritten. The offset in dp $CF is trusted as
// it stands; the reads stay in bank $7F.
//
// Bytes assembled from the routine's steps; the extent to CODE_81D06A fixes
// the forms left open: Y + 5 as five INY, X = -1 as LDX #$FFFF, the OR into
// dp $4C as TSB.
//
// free bytes: $81:CFE3 $CF direct page, not absolute $00CF (shortest)
// free bytes: $81:CFEF $81:CFF8 $81:D001 $81:D020 $81:D029 $81:D032 $4C direct page, not absolute $004C (shortest)
//
// precision: reconstructed
//
//   $81:CFE3  A6 CF        LDX $CF
//   $81:CFE5  A0 44 1B     LDY #$1B44
//   $81:CFE8  BF 01 02 7F  LDA $7F:0201,X
//   $81:CFEC  29 1F 00     AND #$001F
//   $81:CFEF  85 4C        STA $4C
//   $81:CFF1  BF 02 02 7F  LDA $7F:0202,X
//   $81:CFF5  29 E0 03     AND #$03E0
//   $81:CFF8  04 4C        TSB $4C
//   $81:CFFA  BF 04 02 7F  LDA $7F:0204,X
//   $81:CFFE  29 00 7C     AND #$7C00
//   $81:D001  05 4C        ORA $4C
//   $81:D003  99 00 00     STA $0000,Y
//   $81:D006  8A           TXA
//   $81:D007  18           CLC
//   $81:D008  69 06 00     ADC #$0006
//   $81:D00B  AA           TAX
//   $81:D00C  C8           INY
//   $81:D00D  C8           INY
//   $81:D00E  C8           INY
//   $81:D00F  C8           INY
//   $81:D010  C8           INY
//   $81:D011  C0 42 1D     CPY #$1D42
//   $81:D014  90 D2        BCC $CFE8
//   $81:D016  A0 54 1D     LDY #$1D54
//   $81:D019  BF 01 02 7F  LDA $7F:0201,X
//   $81:D01D  29 1F 00     AND #$001F
//   $81:D020  85 4C        STA $4C
//   $81:D022  BF 02 02 7F  LDA $7F:0202,X
//   $81:D026  29 E0 03     AND #$03E0
//   $81:D029  04 4C        TSB $4C
//   $81:D02B  BF 04 02 7F  LDA $7F:0204,X
//   $81:D02F  29 00 7C     AND #$7C00
//   $81:D032  05 4C        ORA $4C
//   $81:D034  99 00 00     STA $0000,Y
//   $81:D037  8A           TXA
//   $81:D038  18           CLC
//   $81:D039  69 06 00     ADC #$0006
//   $81:D03C  AA           TAX
//   $81:D03D  C8           INY
//   $81:D03E  C8           INY
//   $81:D03F  C8           INY
//   $81:D040  C8           INY
//   $81:D041  C8           INY
//   $81:D042  C0 EA 1D     CPY #$1DEA
//   $81:D045  90 D2        BCC $D019
//   $81:D047  A2 01 00     LDX #$0001
//   $81:D04A  AD FD 1D     LDA $1DFD
//   $81:D04D  38           SEC
//   $81:D04E  ED FF 1D     SBC $1DFF
//   $81:D051  F0 16        BEQ $D069
//   $81:D053  10 03        BPL $D058
//   $81:D055  A2 FF FF     LDX #$FFFF
//   $81:D058  8A           TXA
//   $81:D059  18           CLC
//   $81:D05A  6D FF 1D     ADC $1DFF
//   $81:D05D  8D FF 1D     STA $1DFF
//   $81:D060  CD FD 1D     CMP $1DFD
//   $81:D063  D0 04        BNE $D069
//   $81:D065  22 D0 B0 B6  JSL $B6:B0D0
//   $81:D069  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CFE3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CFE3_M0X0", 0x81CFE3);

    KIT_BLOCK(0x81CFE3, kit_cycles(kW16, kW16, {0xA6, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CFE3, 0xCF))); // $81:CFE3  LDX $CF
    kit_ldy16<kNoFlags>(cpu, 0x1B44);                                    // $81:CFE5  LDY #$1B44

block_CFE8:
    KIT_BLOCK(0x81CFE8, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x85, 0xBF, 0x29, 0x04, 0xBF, 0x29, 0x05, 0x99, 0x8A, 0x18, 0x69, 0xAA, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC0, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0201)));  // $81:CFE8  LDA $7F:0201,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:CFEC  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CFE8, 0x4C), cpu->a);                // $81:CFEF  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $81:CFF1  LDA $7F:0202,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:CFF5  AND #$03E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81CFE8, 0x4C));             // $81:CFF8  TSB $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204)));  // $81:CFFA  LDA $7F:0204,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $81:CFFE  AND #$7C00
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CFE8, 0x4C))); // $81:D001  ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $81:D003  STA $0000,Y
    kit_txa16<kNoFlags>(cpu);                                            // $81:D006  TXA
    kit_clc(cpu);                                                        // $81:D007  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $81:D008  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:D00B  TAX
    kit_iny16<kNoFlags>(cpu);                                            // $81:D00C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D00D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D00E  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D00F  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D010  INY
    kit_cpy16<kFlagC>(cpu, 0x1D42);                                      // $81:D011  CPY #$1D42
    if (kit_branch(cpu, 0x81CFE8, !cpu->flag_c)) goto block_CFE8;        // $81:D014  BCC $CFE8

    KIT_BLOCK(0x81D016, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x1D54);                                    // $81:D016  LDY #$1D54

block_D019:
    KIT_BLOCK(0x81D019, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x85, 0xBF, 0x29, 0x04, 0xBF, 0x29, 0x05, 0x99, 0x8A, 0x18, 0x69, 0xAA, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC0, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0201)));  // $81:D019  LDA $7F:0201,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:D01D  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D019, 0x4C), cpu->a);                // $81:D020  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $81:D022  LDA $7F:0202,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:D026  AND #$03E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81D019, 0x4C));             // $81:D029  TSB $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204)));  // $81:D02B  LDA $7F:0204,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $81:D02F  AND #$7C00
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D019, 0x4C))); // $81:D032  ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $81:D034  STA $0000,Y
    kit_txa16<kNoFlags>(cpu);                                            // $81:D037  TXA
    kit_clc(cpu);                                                        // $81:D038  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $81:D039  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:D03C  TAX
    kit_iny16<kNoFlags>(cpu);                                            // $81:D03D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D03E  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D03F  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D040  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D041  INY
    kit_cpy16<kFlagC>(cpu, 0x1DEA);                                      // $81:D042  CPY #$1DEA
    if (kit_branch(cpu, 0x81D019, !cpu->flag_c)) goto block_D019;        // $81:D045  BCC $D019

    KIT_BLOCK(0x81D047, kit_cycles(kW16, kW16, {0xA2, 0xAD, 0x38, 0xED, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, 0x0001);                                    // $81:D047  LDX #$0001
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFD)));       // $81:D04A  LDA $1DFD
    kit_sec(cpu);                                                        // $81:D04D  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFF)));                 // $81:D04E  SBC $1DFF
    if (kit_branch(cpu, 0x81D047, cpu->flag_z)) goto block_D069;         // $81:D051  BEQ $D069

    KIT_BLOCK(0x81D053, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0x81D053, !cpu->flag_n)) goto block_D058;        // $81:D053  BPL $D058

    KIT_BLOCK(0x81D055, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0xFFFF);                                    // $81:D055  LDX #$FFFF

block_D058:
    KIT_BLOCK(0x81D058, kit_cycles(kW16, kW16, {0x8A, 0x18, 0x6D, 0x8D, 0xCD, 0xD0}));
    kit_txa16<kNoFlags>(cpu);                                            // $81:D058  TXA
    kit_clc(cpu);                                                        // $81:D059  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFF)));         // $81:D05A  ADC $1DFF
    kit_wr16(cpu, kit_abs(cpu, 0x1DFF), cpu->a);                         // $81:D05D  STA $1DFF
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFD)));                 // $81:D060  CMP $1DFD
    if (kit_branch(cpu, 0x81D058, !cpu->flag_z)) goto block_D069;        // $81:D063  BNE $D069

    KIT_BLOCK(0x81D065, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6B0D0, 0x81D065);                                 // $81:D065  JSL $B6:B0D0

block_D069:
    KIT_BLOCK(0x81D069, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x81D069);                                                   // $81:D069  RTS
}
