// One frame of the text roll (DB saved and set to $81; text through the
// long pointer DP $4C-$4E in bank $81, pen in DP $50): ends the roll
// (state word $7F:36B5 = 0) once TextRollLine reaches TextRollEnd; on odd
// frames raises the text one row and, when the top line's row passes zero,
// drops that line (and a blank line after it), adding 24 rows back, and
// returns without drawing when the drop reaches the end; otherwise draws
// the visible lines: each line centred (column base + (last index x 4) EOR
// $7F), one OAM entry per character (y = row - 8, tile word $7F:36BB +
// the code), none for a space; lines 24 rows apart, a $00 after a line a
// blank line, two $00 the end, nothing from row $E8 down. Every pass of a
// line search starts a block, so a line without an end byte yields at each
// frame and ends in the frame watchdog's abort.
//
// The console's code does not test the end of the OAM buffer: here no entry
// is made at or past $0400 and the pointer stays there; the lines' layout
// goes on as before. Where the pointer stands past $03FC, the mend
// oam_full_81EED0 leaves out the entry's writes: at $81:EF77 the tile
// word's store (on to $81:EF79), at $81:EF7F the position word's (on to
// $81:EF81) and at $81:EF87 the pointer's step (on to the BRA at $81:EF8B).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:EED0-$EFDD the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:EED0  8B           PHB
//   $81:EED1  4B           PHK
//   $81:EED2  AB           PLB
//   $81:EED3  A9 81 00     LDA #$0081
//   $81:EED6  85 4E        STA $4E
//   $81:EED8  AF 6B 37 7F  LDA $7F:376B
//   $81:EEDC  85 4C        STA $4C
//   $81:EEDE  CF 6F 37 7F  CMP $7F:376F
//   $81:EEE2  D0 09        BNE $EEED
//   $81:EEE4  A9 00 00     LDA #$0000
//   $81:EEE7  8F B5 36 7F  STA $7F:36B5
//   $81:EEEB  AB           PLB
//   $81:EEEC  6B           RTL
//   $81:EEED  A5 28        LDA $28
//   $81:EEEF  4A           LSR A
//   $81:EEF0  90 52        BCC $EF44
//   $81:EEF2  AF 6D 37 7F  LDA $7F:376D
//   $81:EEF6  38           SEC
//   $81:EEF7  E9 00 01     SBC #$0100
//   $81:EEFA  8F 6D 37 7F  STA $7F:376D
//   $81:EEFE  B0 44        BCS $EF44
//   $81:EF00  E2 20        SEP #$20
//   $81:EF02  A0 00 00     LDY #$0000
//   $81:EF05  B7 4C        LDA [$4C],Y
//   $81:EF07  30 03        BMI $EF0C
//   $81:EF09  C8           INY
//   $81:EF0A  80 F9        BRA $EF05
//   $81:EF0C  C2 20        REP #$20
//   $81:EF0E  98           TYA
//   $81:EF0F  38           SEC
//   $81:EF10  65 4C        ADC $4C
//   $81:EF12  85 4C        STA $4C
//   $81:EF14  E2 20        SEP #$20
//   $81:EF16  A7 4C        LDA [$4C]
//   $81:EF18  C2 20        REP #$20
//   $81:EF1A  D0 0E        BNE $EF2A
//   $81:EF1C  E6 4C        INC $4C
//   $81:EF1E  AF 6D 37 7F  LDA $7F:376D
//   $81:EF22  18           CLC
//   $81:EF23  69 00 18     ADC #$1800
//   $81:EF26  8F 6D 37 7F  STA $7F:376D
//   $81:EF2A  AF 6D 37 7F  LDA $7F:376D
//   $81:EF2E  18           CLC
//   $81:EF2F  69 00 18     ADC #$1800
//   $81:EF32  8F 6D 37 7F  STA $7F:376D
//   $81:EF36  A5 4C        LDA $4C
//   $81:EF38  8F 6B 37 7F  STA $7F:376B
//   $81:EF3C  CF 6F 37 7F  CMP $7F:376F
//   $81:EF40  D0 02        BNE $EF44
//   $81:EF42  AB           PLB
//   $81:EF43  6B           RTL
//   $81:EF44  AF 6D 37 7F  LDA $7F:376D
//   $81:EF48  85 50        STA $50
//   $81:EF4A  E2 20        SEP #$20
//   $81:EF4C  A0 00 00     LDY #$0000
//   $81:EF4F  B7 4C        LDA [$4C],Y
//   $81:EF51  30 03        BMI $EF56
//   $81:EF53  C8           INY
//   $81:EF54  80 F9        BRA $EF4F
//   $81:EF56  C2 20        REP #$20
//   $81:EF58  98           TYA
//   $81:EF59  0A           ASL A
//   $81:EF5A  0A           ASL A
//   $81:EF5B  49 7F 00     EOR #$007F
//   $81:EF5E  18           CLC
//   $81:EF5F  65 50        ADC $50
//   $81:EF61  85 50        STA $50
//   $81:EF63  A0 00 00     LDY #$0000
//   $81:EF66  A6 8E        LDX $8E
//   $81:EF68  B7 4C        LDA [$4C],Y
//   $81:EF6A  29 7F 00     AND #$007F
//   $81:EF6D  C9 20 00     CMP #$0020
//   $81:EF70  F0 1B        BEQ $EF8D
//   $81:EF72  18           CLC
//   $81:EF73  6F BB 36 7F  ADC $7F:36BB
//   $81:EF77  95 02        STA $02,X  // mend oam_full_81EED0 $EF79
//   $81:EF79  A5 50        LDA $50
//   $81:EF7B  38           SEC
//   $81:EF7C  E9 00 08     SBC #$0800
//   $81:EF7F  95 00        STA $00,X  // mend oam_full_81EED0 $EF81
//   $81:EF81  18           CLC
//   $81:EF82  69 08 08     ADC #$0808
//   $81:EF85  85 50        STA $50
//   $81:EF87  E8           INX  // mend oam_full_81EED0 $EF8B
//   $81:EF88  E8           INX
//   $81:EF89  E8           INX
//   $81:EF8A  E8           INX
//   $81:EF8B  80 08        BRA $EF95
//   $81:EF8D  A5 50        LDA $50
//   $81:EF8F  18           CLC
//   $81:EF90  69 08 00     ADC #$0008
//   $81:EF93  85 50        STA $50
//   $81:EF95  B7 4C        LDA [$4C],Y
//   $81:EF97  C8           INY
//   $81:EF98  29 80 00     AND #$0080
//   $81:EF9B  F0 CB        BEQ $EF68
//   $81:EF9D  86 8E        STX $8E
//   $81:EF9F  A5 50        LDA $50
//   $81:EFA1  29 00 FF     AND #$FF00
//   $81:EFA4  18           CLC
//   $81:EFA5  69 FD 17     ADC #$17FD
//   $81:EFA8  C9 00 E8     CMP #$E800
//   $81:EFAB  B0 2F        BCS $EFDC
//   $81:EFAD  85 50        STA $50
//   $81:EFAF  B7 4C        LDA [$4C],Y
//   $81:EFB1  29 FF 00     AND #$00FF
//   $81:EFB4  F0 08        BEQ $EFBE
//   $81:EFB6  98           TYA
//   $81:EFB7  18           CLC
//   $81:EFB8  65 4C        ADC $4C
//   $81:EFBA  85 4C        STA $4C
//   $81:EFBC  80 8C        BRA $EF4A
//   $81:EFBE  C8           INY
//   $81:EFBF  B7 4C        LDA [$4C],Y
//   $81:EFC1  29 FF 00     AND #$00FF
//   $81:EFC4  F0 16        BEQ $EFDC
//   $81:EFC6  A5 50        LDA $50
//   $81:EFC8  18           CLC
//   $81:EFC9  69 00 18     ADC #$1800
//   $81:EFCC  C9 00 E8     CMP #$E800
//   $81:EFCF  B0 0B        BCS $EFDC
//   $81:EFD1  85 50        STA $50
//   $81:EFD3  98           TYA
//   $81:EFD4  18           CLC
//   $81:EFD5  65 4C        ADC $4C
//   $81:EFD7  85 4C        STA $4C
//   $81:EFD9  4C 4A EF     JMP $EF4A
//   $81:EFDC  AB           PLB
//   $81:EFDD  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// The entry at X would reach past the end of the OAM buffer ($03FF): its
// stores and the pointer's step are left out.
GAME_MEND(oam_full_81EED0) { return cpu->x > 0x03FC; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81EED0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81EED0_M0X0", 0x81EED0);

    KIT_BLOCK(0x81EED0, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xA9, 0x85, 0xAF, 0x85, 0xCF, 0xD0}));
    kit_phb(cpu);                                                        // $81:EED0  PHB
    kit_phk(cpu);                                                        // $81:EED1  PHK
    kit_plb<kNoFlags>(cpu);                                              // $81:EED2  PLB
    kit_lda16<kNoFlags>(cpu, 0x0081);                                    // $81:EED3  LDA #$0081
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EED0, 0x4E), cpu->a);                // $81:EED6  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F376B)));    // $81:EED8  LDA $7F:376B
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EED0, 0x4C), cpu->a);                // $81:EEDC  STA $4C
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F376F))); // $81:EEDE  CMP $7F:376F
    if (kit_branch(cpu, 0x81EED0, !cpu->flag_z)) goto block_EEED;        // $81:EEE2  BNE $EEED

    KIT_BLOCK(0x81EEE4, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0xAB, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:EEE4  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7F36B5), cpu->a);                      // $81:EEE7  STA $7F:36B5
    kit_plb(cpu);                                                        // $81:EEEB  PLB
    KIT_RTL(0x81EEEC);                                                   // $81:EEEC  RTL

block_EEED:
    KIT_BLOCK(0x81EEED, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EEED, 0x28))); // $81:EEED  LDA $28
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:EEEF  LSR A
    if (kit_branch(cpu, 0x81EEED, !cpu->flag_c)) goto block_EF44;        // $81:EEF0  BCC $EF44

    KIT_BLOCK(0x81EEF2, kit_cycles(kW16, kW16, {0xAF, 0x38, 0xE9, 0x8F, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F376D)));    // $81:EEF2  LDA $7F:376D
    kit_sec(cpu);                                                        // $81:EEF6  SEC
    kit_sbc16(cpu, 0x0100);                                              // $81:EEF7  SBC #$0100
    kit_wr16(cpu, kit_long(cpu, 0x7F376D), cpu->a);                      // $81:EEFA  STA $7F:376D
    if (kit_branch(cpu, 0x81EEF2, cpu->flag_c)) goto block_EF44;         // $81:EEFE  BCS $EF44

    KIT_BLOCK(0x81EF00, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA0}));
    kit_sep(cpu, 0x20);                                                  // $81:EF00  SEP #$20
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $81:EF02  LDY #$0000

block_EF05:
    KIT_BLOCK(0x81EF05, kit_cycles(kW8, kW16, {0xB7, 0x30}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x81EF05, 0x4C))); // $81:EF05  LDA [$4C],Y
    if (kit_branch(cpu, 0x81EF05, cpu->flag_n)) goto block_EF0C;         // $81:EF07  BMI $EF0C

    KIT_BLOCK(0x81EF09, kit_cycles(kW8, kW16, {0xC8, 0x80}));
    kit_iny16(cpu);                                                      // $81:EF09  INY
    goto block_EF05;                                                     // $81:EF0A  BRA $EF05

block_EF0C:
    KIT_BLOCK(0x81EF0C, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x98, 0x38, 0x65, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xA7, 0xC2}) + kit_cycles(kW16, kW16, {0xD0}));
    kit_rep(cpu, 0x20);                                                  // $81:EF0C  REP #$20
    kit_tya16<kNoFlags>(cpu);                                            // $81:EF0E  TYA
    kit_sec(cpu);                                                        // $81:EF0F  SEC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EF0C, 0x4C)));        // $81:EF10  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EF0C, 0x4C), cpu->a);                // $81:EF12  STA $4C
    kit_sep(cpu, 0x20);                                                  // $81:EF14  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_c(cpu, 0x81EF0C, 0x4C))); // $81:EF16  LDA [$4C]
    kit_rep(cpu, 0x20);                                                  // $81:EF18  REP #$20
    if (kit_branch(cpu, 0x81EF0C, !cpu->flag_z)) goto block_EF2A;        // $81:EF1A  BNE $EF2A

    KIT_BLOCK(0x81EF1C, kit_cycles(kW16, kW16, {0xE6, 0xAF, 0x18, 0x69, 0x8F}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81EF1C, 0x4C));             // $81:EF1C  INC $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F376D)));    // $81:EF1E  LDA $7F:376D
    kit_clc(cpu);                                                        // $81:EF22  CLC
    kit_adc16<kNoFlags>(cpu, 0x1800);                                    // $81:EF23  ADC #$1800
    kit_wr16(cpu, kit_long(cpu, 0x7F376D), cpu->a);                      // $81:EF26  STA $7F:376D

block_EF2A:
    KIT_BLOCK(0x81EF2A, kit_cycles(kW16, kW16, {0xAF, 0x18, 0x69, 0x8F, 0xA5, 0x8F, 0xCF, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F376D)));    // $81:EF2A  LDA $7F:376D
    kit_clc(cpu);                                                        // $81:EF2E  CLC
    kit_adc16<kFlagV>(cpu, 0x1800);                                      // $81:EF2F  ADC #$1800
    kit_wr16(cpu, kit_long(cpu, 0x7F376D), cpu->a);                      // $81:EF32  STA $7F:376D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EF2A, 0x4C))); // $81:EF36  LDA $4C
    kit_wr16(cpu, kit_long(cpu, 0x7F376B), cpu->a);                      // $81:EF38  STA $7F:376B
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F376F))); // $81:EF3C  CMP $7F:376F
    if (kit_branch(cpu, 0x81EF2A, !cpu->flag_z)) goto block_EF44;        // $81:EF40  BNE $EF44

    KIT_BLOCK(0x81EF42, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $81:EF42  PLB
    KIT_RTL(0x81EF43);                                                   // $81:EF43  RTL

block_EF44:
    KIT_BLOCK(0x81EF44, kit_cycles(kW16, kW16, {0xAF, 0x85}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F376D)));              // $81:EF44  LDA $7F:376D
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EF44, 0x50), cpu->a);                // $81:EF48  STA $50

block_EF4A:
    KIT_BLOCK(0x81EF4A, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA0}));
    kit_sep(cpu, 0x20);                                                  // $81:EF4A  SEP #$20
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $81:EF4C  LDY #$0000

block_EF4F:
    KIT_BLOCK(0x81EF4F, kit_cycles(kW8, kW16, {0xB7, 0x30}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x81EF4F, 0x4C))); // $81:EF4F  LDA [$4C],Y
    if (kit_branch(cpu, 0x81EF4F, cpu->flag_n)) goto block_EF56;         // $81:EF51  BMI $EF56

    KIT_BLOCK(0x81EF53, kit_cycles(kW8, kW16, {0xC8, 0x80}));
    kit_iny16(cpu);                                                      // $81:EF53  INY
    goto block_EF4F;                                                     // $81:EF54  BRA $EF4F

block_EF56:
    KIT_BLOCK(0x81EF56, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x98, 0x0A, 0x0A, 0x49, 0x18, 0x65, 0x85, 0xA0, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $81:EF56  REP #$20
    kit_tya16<kNoFlags>(cpu);                                            // $81:EF58  TYA
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:EF59  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:EF5A  ASL A
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $81:EF5B  EOR #$007F
    kit_clc(cpu);                                                        // $81:EF5E  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EF56, 0x50))); // $81:EF5F  ADC $50
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EF56, 0x50), cpu->a);                // $81:EF61  STA $50
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $81:EF63  LDY #$0000
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EF56, 0x8E))); // $81:EF66  LDX $8E

block_EF68:
    KIT_BLOCK(0x81EF68, kit_cycles(kW16, kW16, {0xB7, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x81EF68, 0x4C))); // $81:EF68  LDA [$4C],Y
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $81:EF6A  AND #$007F
    kit_cmp16<kFlagZ>(cpu, 0x0020);                                      // $81:EF6D  CMP #$0020
    if (kit_branch(cpu, 0x81EF68, cpu->flag_z)) goto block_EF8D;         // $81:EF70  BEQ $EF8D

    KIT_BLOCK(0x81EF72, kit_cycles(kW16, kW16, {0x18, 0x6F}));
    kit_clc(cpu);                                                        // $81:EF72  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36BB)));              // $81:EF73  ADC $7F:36BB
    if (mend::oam_full_81EED0(cpu)) goto block_EF79;                     // mend oam_full_81EED0
    kit_charge(cpu, 0x81EF72, kit_cycles(kW16, kW16, {0x95}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x81EF72, 0x02), cpu->a);              // $81:EF77  STA $02,X

block_EF79:
    KIT_BLOCK(0x81EF79, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EF79, 0x50))); // $81:EF79  LDA $50
    kit_sec(cpu);                                                        // $81:EF7B  SEC
    kit_sbc16(cpu, 0x0800);                                              // $81:EF7C  SBC #$0800
    if (mend::oam_full_81EED0(cpu)) goto block_EF81;                     // mend oam_full_81EED0
    kit_charge(cpu, 0x81EF79, kit_cycles(kW16, kW16, {0x95}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x81EF79, 0x00), cpu->a);              // $81:EF7F  STA $00,X

block_EF81:
    KIT_BLOCK(0x81EF81, kit_cycles(kW16, kW16, {0x18, 0x69, 0x85}));
    kit_clc(cpu);                                                        // $81:EF81  CLC
    kit_adc16(cpu, 0x0808);                                              // $81:EF82  ADC #$0808
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EF81, 0x50), cpu->a);                // $81:EF85  STA $50
    if (mend::oam_full_81EED0(cpu)) goto block_EF8B;                     // mend oam_full_81EED0
    kit_charge(cpu, 0x81EF81, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE8, 0xE8}));
    kit_inx16<kNoFlags>(cpu);                                            // $81:EF87  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:EF88  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:EF89  INX
    kit_inx16(cpu);                                                      // $81:EF8A  INX

block_EF8B:
    KIT_BLOCK(0x81EF8B, kit_cycles(kW16, kW16, {0x80}));
    goto block_EF95;                                                     // $81:EF8B  BRA $EF95

block_EF8D:
    KIT_BLOCK(0x81EF8D, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EF8D, 0x50))); // $81:EF8D  LDA $50
    kit_clc(cpu);                                                        // $81:EF8F  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $81:EF90  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EF8D, 0x50), cpu->a);                // $81:EF93  STA $50

block_EF95:
    KIT_BLOCK(0x81EF95, kit_cycles(kW16, kW16, {0xB7, 0xC8, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x81EF95, 0x4C))); // $81:EF95  LDA [$4C],Y
    kit_iny16<kNoFlags>(cpu);                                            // $81:EF97  INY
    kit_and16<kFlagZ>(cpu, 0x0080);                                      // $81:EF98  AND #$0080
    if (kit_branch(cpu, 0x81EF95, cpu->flag_z)) goto block_EF68;         // $81:EF9B  BEQ $EF68

    KIT_BLOCK(0x81EF9D, kit_cycles(kW16, kW16, {0x86, 0xA5, 0x29, 0x18, 0x69, 0xC9, 0xB0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EF9D, 0x8E), cpu->x);                // $81:EF9D  STX $8E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EF9D, 0x50))); // $81:EF9F  LDA $50
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $81:EFA1  AND #$FF00
    kit_clc(cpu);                                                        // $81:EFA4  CLC
    kit_adc16<kFlagV>(cpu, 0x17FD);                                      // $81:EFA5  ADC #$17FD
    kit_cmp16<kFlagC>(cpu, 0xE800);                                      // $81:EFA8  CMP #$E800
    if (kit_branch(cpu, 0x81EF9D, cpu->flag_c)) goto block_EFDC;         // $81:EFAB  BCS $EFDC

    KIT_BLOCK(0x81EFAD, kit_cycles(kW16, kW16, {0x85, 0xB7, 0x29, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EFAD, 0x50), cpu->a);                // $81:EFAD  STA $50
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x81EFAD, 0x4C))); // $81:EFAF  LDA [$4C],Y
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $81:EFB1  AND #$00FF
    if (kit_branch(cpu, 0x81EFAD, cpu->flag_z)) goto block_EFBE;         // $81:EFB4  BEQ $EFBE

    KIT_BLOCK(0x81EFB6, kit_cycles(kW16, kW16, {0x98, 0x18, 0x65, 0x85, 0x80}));
    kit_tya16<kNoFlags>(cpu);                                            // $81:EFB6  TYA
    kit_clc(cpu);                                                        // $81:EFB7  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EFB6, 0x4C)));        // $81:EFB8  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EFB6, 0x4C), cpu->a);                // $81:EFBA  STA $4C
    goto block_EF4A;                                                     // $81:EFBC  BRA $EF4A

block_EFBE:
    KIT_BLOCK(0x81EFBE, kit_cycles(kW16, kW16, {0xC8, 0xB7, 0x29, 0xF0}));
    kit_iny16<kNoFlags>(cpu);                                            // $81:EFBE  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x81EFBE, 0x4C))); // $81:EFBF  LDA [$4C],Y
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $81:EFC1  AND #$00FF
    if (kit_branch(cpu, 0x81EFBE, cpu->flag_z)) goto block_EFDC;         // $81:EFC4  BEQ $EFDC

    KIT_BLOCK(0x81EFC6, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EFC6, 0x50))); // $81:EFC6  LDA $50
    kit_clc(cpu);                                                        // $81:EFC8  CLC
    kit_adc16<kFlagV>(cpu, 0x1800);                                      // $81:EFC9  ADC #$1800
    kit_cmp16<kFlagC>(cpu, 0xE800);                                      // $81:EFCC  CMP #$E800
    if (kit_branch(cpu, 0x81EFC6, cpu->flag_c)) goto block_EFDC;         // $81:EFCF  BCS $EFDC

    KIT_BLOCK(0x81EFD1, kit_cycles(kW16, kW16, {0x85, 0x98, 0x18, 0x65, 0x85, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EFD1, 0x50), cpu->a);                // $81:EFD1  STA $50
    kit_tya16<kNoFlags>(cpu);                                            // $81:EFD3  TYA
    kit_clc(cpu);                                                        // $81:EFD4  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81EFD1, 0x4C)));        // $81:EFD5  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x81EFD1, 0x4C), cpu->a);                // $81:EFD7  STA $4C
    goto block_EF4A;                                                     // $81:EFD9  JMP $EF4A

block_EFDC:
    KIT_BLOCK(0x81EFDC, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $81:EFDC  PLB
    KIT_RTL(0x81EFDD);                                                   // $81:EFDD  RTL
}
