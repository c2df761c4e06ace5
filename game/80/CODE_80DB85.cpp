// BG1 line-stretch and brightness-band effect of the raster-effect screen:
// from FrameCounter and the step table $80:DC54 and split table $80:DD7B it
// rebuilds every value word of ScrollLineTable (a top band of N lines on row
// $E1, then rows advancing by the step in 8.8 fixed point, saturating at
// $E000) and the nine-byte brightness table at $0200 that HDMA channel 3
// feeds to INIDISP, and points channel 3 at that table.
//
// A split word that makes N larger than 223 would run both loops past the
// table's end, through the data bank into the rest of WRAM and the I/O
// registers. The translation ends the top band at line 223 (mend
// band_end_80DB85 at $80:DC1C, on to the lower part at $80:DC30): once X
// reaches $029D (3 x 223) the band's loop ends as at DP $54, so the top band
// covers lines 0-222 and the lower part writes line 223 alone; DP $54, the
// brightness table and DP $56 stay as computed. For every N up to 223 this
// is the console's code.
//
// stated at: $80:DB85 block
// stated at: $80:DB90 block
// stated at: $80:DB93 block
// stated at: $80:DC1C block
// stated at: $80:DC20 block
// stated at: $80:DC30 block
// stated at: $80:DC42 block
// stated at: $80:DC47 block
// stated at: $80:DC53 block
// stated at: $80:DC53 RTS
//
// precision: instruction
//
//   $80:DB85  A5 28        LDA $28  // cycles 14
//   $80:DB87  0A           ASL A
//   $80:DB88  29 7E 00     AND #$007E
//   $80:DB8B  89 40 00     BIT #$0040
//   $80:DB8E  F0 03        BEQ $DB93
//   $80:DB90  49 7E 00     EOR #$007E  // cycles 3
//   $80:DB93  AA           TAX  // cycles 209
//   $80:DB94  BF 54 DC 80  LDA $80:DC54,X
//   $80:DB98  85 4C        STA $4C
//   $80:DB9A  64 4E        STZ $4E
//   $80:DB9C  A5 28        LDA $28
//   $80:DB9E  38           SEC
//   $80:DB9F  E9 20 00     SBC #$0020
//   $80:DBA2  29 40 00     AND #$0040
//   $80:DBA5  0A           ASL A
//   $80:DBA6  0A           ASL A
//   $80:DBA7  EB           XBA
//   $80:DBA8  85 50        STA $50
//   $80:DBAA  A9 01 00     LDA #$0001
//   $80:DBAD  85 52        STA $52
//   $80:DBAF  A5 28        LDA $28
//   $80:DBB1  0A           ASL A
//   $80:DBB2  29 7E 00     AND #$007E
//   $80:DBB5  AA           TAX
//   $80:DBB6  A9 80 00     LDA #$0080
//   $80:DBB9  38           SEC
//   $80:DBBA  FF 7B DD 80  SBC $80:DD7B,X
//   $80:DBBE  29 FF 00     AND #$00FF
//   $80:DBC1  85 56        STA $56
//   $80:DBC3  85 54        STA $54
//   $80:DBC5  0A           ASL A
//   $80:DBC6  18           CLC
//   $80:DBC7  65 54        ADC $54
//   $80:DBC9  85 54        STA $54
//   $80:DBCB  A5 56        LDA $56
//   $80:DBCD  8D 00 02     STA $0200
//   $80:DBD0  A9 0F 00     LDA #$000F
//   $80:DBD3  8D 01 02     STA $0201
//   $80:DBD6  A9 7F 00     LDA #$007F
//   $80:DBD9  38           SEC
//   $80:DBDA  E5 56        SBC $56
//   $80:DBDC  8D 02 02     STA $0202
//   $80:DBDF  A5 28        LDA $28
//   $80:DBE1  0A           ASL A
//   $80:DBE2  29 7E 00     AND #$007E
//   $80:DBE5  AA           TAX
//   $80:DBE6  BF 7B DD 80  LDA $80:DD7B,X
//   $80:DBEA  4A           LSR A
//   $80:DBEB  4A           LSR A
//   $80:DBEC  4A           LSR A
//   $80:DBED  4A           LSR A
//   $80:DBEE  29 07 00     AND #$0007
//   $80:DBF1  18           CLC
//   $80:DBF2  69 08 00     ADC #$0008
//   $80:DBF5  8D 03 02     STA $0203
//   $80:DBF8  8D 05 02     STA $0205
//   $80:DBFB  E2 20        SEP #$20
//   $80:DBFD  A9 7F        LDA #$7F
//   $80:DBFF  38           SEC
//   $80:DC00  E5 56        SBC $56
//   $80:DC02  8D 04 02     STA $0204
//   $80:DC05  C2 20        REP #$20
//   $80:DC07  A9 01 00     LDA #$0001
//   $80:DC0A  8D 06 02     STA $0206
//   $80:DC0D  A9 0F 00     LDA #$000F
//   $80:DC10  8D 07 02     STA $0207
//   $80:DC13  A9 00 02     LDA #$0200
//   $80:DC16  8D 32 43     STA $4332
//   $80:DC19  A2 00 00     LDX #$0000
//   $80:DC1C  E4 54        CPX $54  // cycles 6  // mend band_end_80DB85 $DC30
//   $80:DC1E  F0 10        BEQ $DC30
//   $80:DC20  A5 52        LDA $52  // cycles 31
//   $80:DC22  18           CLC
//   $80:DC23  69 E0 00     ADC #$00E0
//   $80:DC26  9D 88 06     STA $0688,X
//   $80:DC29  C6 52        DEC $52
//   $80:DC2B  E8           INX
//   $80:DC2C  E8           INX
//   $80:DC2D  E8           INX
//   $80:DC2E  80 EC        BRA $DC1C
//   $80:DC30  A5 4F        LDA $4F  // cycles 31
//   $80:DC32  18           CLC
//   $80:DC33  65 52        ADC $52
//   $80:DC35  9D 88 06     STA $0688,X
//   $80:DC38  A5 4C        LDA $4C
//   $80:DC3A  18           CLC
//   $80:DC3B  65 4E        ADC $4E
//   $80:DC3D  C9 00 E0     CMP #$E000
//   $80:DC40  90 05        BCC $DC47
//   $80:DC42  64 4C        STZ $4C  // cycles 7
//   $80:DC44  A9 00 E0     LDA #$E000
//   $80:DC47  85 4E        STA $4E  // cycles 22
//   $80:DC49  C6 52        DEC $52
//   $80:DC4B  E8           INX
//   $80:DC4C  E8           INX
//   $80:DC4D  E8           INX
//   $80:DC4E  E0 A0 02     CPX #$02A0
//   $80:DC51  D0 DD        BNE $DC30
//   $80:DC53  60           RTS  // cycles 6

#include "recomp_labels.h"
#include "mends.h"

// The top band's loop has reached line 223 (X = 3 x 223): the band ends there.
GAME_MEND(band_end_80DB85) { return cpu->x >= 0x029D; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80DB85_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80DB85_M0X0", 0x80DB85);

    KIT_BLOCK(0x80DB85, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x29, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB85, 0x28))); // $80:DB85  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DB87  ASL A
    kit_and16<kNoFlags>(cpu, 0x007E);                                    // $80:DB88  AND #$007E
    kit_bit_imm16(cpu, 0x0040);                                          // $80:DB8B  BIT #$0040
    if (kit_branch(cpu, 0x80DB85, cpu->flag_z)) goto block_DB93;         // $80:DB8E  BEQ $DB93

    KIT_BLOCK(0x80DB90, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x007E);                                    // $80:DB90  EOR #$007E

block_DB93:
    KIT_BLOCK(0x80DB93, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x85, 0x64, 0xA5, 0x38, 0xE9, 0x29, 0x0A, 0x0A, 0xEB, 0x85, 0xA9, 0x85, 0xA5, 0x0A, 0x29, 0xAA, 0xA9, 0x38, 0xFF, 0x29, 0x85, 0x85, 0x0A, 0x18, 0x65, 0x85, 0xA5, 0x8D, 0xA9, 0x8D, 0xA9, 0x38, 0xE5, 0x8D, 0xA5, 0x0A, 0x29, 0xAA, 0xBF, 0x4A, 0x4A, 0x4A, 0x4A, 0x29, 0x18, 0x69, 0x8D, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x38, 0xE5, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA2}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:DB93  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80DC54)));  // $80:DB94  LDA $80:DC54,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB93, 0x4C), cpu->a);                // $80:DB98  STA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB93, 0x4E), 0);                     // $80:DB9A  STZ $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB93, 0x28))); // $80:DB9C  LDA $28
    kit_sec(cpu);                                                        // $80:DB9E  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0020);                                    // $80:DB9F  SBC #$0020
    kit_and16<kNoFlags>(cpu, 0x0040);                                    // $80:DBA2  AND #$0040
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DBA5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DBA6  ASL A
    kit_xba<kNoFlags>(cpu);                                              // $80:DBA7  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB93, 0x50), cpu->a);                // $80:DBA8  STA $50
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:DBAA  LDA #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB93, 0x52), cpu->a);                // $80:DBAD  STA $52
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB93, 0x28))); // $80:DBAF  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DBB1  ASL A
    kit_and16<kNoFlags>(cpu, 0x007E);                                    // $80:DBB2  AND #$007E
    kit_tax16<kNoFlags>(cpu);                                            // $80:DBB5  TAX
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $80:DBB6  LDA #$0080
    kit_sec(cpu);                                                        // $80:DBB9  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80DD7B)));  // $80:DBBA  SBC $80:DD7B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:DBBE  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB93, 0x56), cpu->a);                // $80:DBC1  STA $56
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB93, 0x54), cpu->a);                // $80:DBC3  STA $54
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DBC5  ASL A
    kit_clc(cpu);                                                        // $80:DBC6  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB93, 0x54))); // $80:DBC7  ADC $54
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB93, 0x54), cpu->a);                // $80:DBC9  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB93, 0x56))); // $80:DBCB  LDA $56
    kit_wr16(cpu, kit_abs(cpu, 0x0200), cpu->a);                         // $80:DBCD  STA $0200
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $80:DBD0  LDA #$000F
    kit_wr16(cpu, kit_abs(cpu, 0x0201), cpu->a);                         // $80:DBD3  STA $0201
    kit_lda16<kNoFlags>(cpu, 0x007F);                                    // $80:DBD6  LDA #$007F
    kit_sec(cpu);                                                        // $80:DBD9  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB93, 0x56))); // $80:DBDA  SBC $56
    kit_wr16(cpu, kit_abs(cpu, 0x0202), cpu->a);                         // $80:DBDC  STA $0202
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB93, 0x28))); // $80:DBDF  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DBE1  ASL A
    kit_and16<kNoFlags>(cpu, 0x007E);                                    // $80:DBE2  AND #$007E
    kit_tax16<kNoFlags>(cpu);                                            // $80:DBE5  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80DD7B)));  // $80:DBE6  LDA $80:DD7B,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:DBEA  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:DBEB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:DBEC  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:DBED  LSR A
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $80:DBEE  AND #$0007
    kit_clc(cpu);                                                        // $80:DBF1  CLC
    kit_adc16(cpu, 0x0008);                                              // $80:DBF2  ADC #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0203), cpu->a);                         // $80:DBF5  STA $0203
    kit_wr16(cpu, kit_abs(cpu, 0x0205), cpu->a);                         // $80:DBF8  STA $0205
    kit_sep(cpu, 0x20);                                                  // $80:DBFB  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x7F);                                       // $80:DBFD  LDA #$7F
    kit_sec(cpu);                                                        // $80:DBFF  SEC
    kit_sbc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80DB93, 0x56)));          // $80:DC00  SBC $56
    kit_wr8(cpu, kit_abs(cpu, 0x0204), cpu->a);                          // $80:DC02  STA $0204
    kit_rep(cpu, 0x20);                                                  // $80:DC05  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:DC07  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x0206), cpu->a);                         // $80:DC0A  STA $0206
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $80:DC0D  LDA #$000F
    kit_wr16(cpu, kit_abs(cpu, 0x0207), cpu->a);                         // $80:DC10  STA $0207
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:DC13  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->a);                         // $80:DC16  STA $4332
    kit_ldx16(cpu, 0x0000);                                              // $80:DC19  LDX #$0000

block_DC1C:
    if (mend::band_end_80DB85(cpu)) goto block_DC30;                     // mend band_end_80DB85
    KIT_BLOCK(0x80DC1C, kit_cycles(kW16, kW16, {0xE4, 0xF0}));
    kit_cpx16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC1C, 0x54))); // $80:DC1C  CPX $54
    if (kit_branch(cpu, 0x80DC1C, cpu->flag_z)) goto block_DC30;         // $80:DC1E  BEQ $DC30

    KIT_BLOCK(0x80DC20, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x9D, 0xC6, 0xE8, 0xE8, 0xE8, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC20, 0x52))); // $80:DC20  LDA $52
    kit_clc(cpu);                                                        // $80:DC22  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x00E0);                             // $80:DC23  ADC #$00E0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0688), cpu->a);                       // $80:DC26  STA $0688,X
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80DC20, 0x52));             // $80:DC29  DEC $52
    kit_inx16<kNoFlags>(cpu);                                            // $80:DC2B  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:DC2C  INX
    kit_inx16(cpu);                                                      // $80:DC2D  INX
    goto block_DC1C;                                                     // $80:DC2E  BRA $DC1C

block_DC30:
    KIT_BLOCK(0x80DC30, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0x9D, 0xA5, 0x18, 0x65, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC30, 0x4F))); // $80:DC30  LDA $4F
    kit_clc(cpu);                                                        // $80:DC32  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC30, 0x52))); // $80:DC33  ADC $52
    kit_wr16(cpu, kit_abs_x(cpu, 0x0688), cpu->a);                       // $80:DC35  STA $0688,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC30, 0x4C))); // $80:DC38  LDA $4C
    kit_clc(cpu);                                                        // $80:DC3A  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC30, 0x4E))); // $80:DC3B  ADC $4E
    kit_cmp16<kFlagC>(cpu, 0xE000);                                      // $80:DC3D  CMP #$E000
    if (kit_branch(cpu, 0x80DC30, !cpu->flag_c)) goto block_DC47;        // $80:DC40  BCC $DC47

    KIT_BLOCK(0x80DC42, kit_cycles(kW16, kW16, {0x64, 0xA9}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DC42, 0x4C), 0);                     // $80:DC42  STZ $4C
    kit_lda16<kNoFlags>(cpu, 0xE000);                                    // $80:DC44  LDA #$E000

block_DC47:
    KIT_BLOCK(0x80DC47, kit_cycles(kW16, kW16, {0x85, 0xC6, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DC47, 0x4E), cpu->a);                // $80:DC47  STA $4E
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80DC47, 0x52));             // $80:DC49  DEC $52
    kit_inx16<kNoFlags>(cpu);                                            // $80:DC4B  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:DC4C  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:DC4D  INX
    kit_cpx16(cpu, 0x02A0);                                              // $80:DC4E  CPX #$02A0
    if (kit_branch(cpu, 0x80DC47, !cpu->flag_z)) goto block_DC30;        // $80:DC51  BNE $DC30

    KIT_BLOCK(0x80DC53, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80DC53);                                                   // $80:DC53  RTS
}
