// Second entry of the map screen set-up: slot offset 2 gets the second
// hero's record when bit 0 of GameStateFlags is set, the words $1105/$1107
// of slot offsets 0 and 2 come from ActiveHeroSelector, MapNumber (DP $02)
// and bit 4 of ScreenFlags, and both heroes stand at the entrance's map
// position ($BC:F54B x byte +8 / -8, $BC:F64B y byte OR $0100); runs on into
// the shared body CODE_80E37B.
//
// Bytes reconstructed from the routine's steps; the block addresses and the
// block cycle counts fix every instruction length and addressing mode.
//
// free bytes: $80:E2E7 $80:E33B BIT #$0001 and BIT #$0010, the bit tests the steps name (only Z
//             changes, A keeps the whole word) (stated)
// free bytes: $80:E320 $02 direct page, not absolute $0002 (shortest)
// free bytes: $80:E354 $3E direct page, not absolute $003E (shortest)
// free bytes: $80:E312 BRA, not JMP (shortest)
// extent: $80:E2E4-$E37A, the routine's stated addresses, up to the next label CODE_80E37B
// stated at: $80:E2E4 block
// stated at: $80:E2EC block
// stated at: $80:E2FE block
// stated at: $80:E306 block
// stated at: $80:E314 block
// stated at: $80:E320 block
// stated at: $80:E324 block
//
// precision: reconstructed
//
//   $80:E2E4  AD 79 05     LDA $0579  // cycles 10
//   $80:E2E7  89 01 00     BIT #$0001
//   $80:E2EA  F0 12        BEQ $E2FE
//   $80:E2EC  A9 12 00     LDA #$0012  // cycles 24
//   $80:E2EF  8D 47 0D     STA $0D47
//   $80:E2F2  A9 20 2C     LDA #$2C20
//   $80:E2F5  8D 6B 0C     STA $0C6B
//   $80:E2F8  A9 00 01     LDA #$0100
//   $80:E2FB  8D 8F 0B     STA $0B8F
//   $80:E2FE  AD 6F 05     LDA $056F  // cycles 10
//   $80:E301  C9 01 00     CMP #$0001
//   $80:E304  F0 0E        BEQ $E314
//   $80:E306  A9 1C 00     LDA #$001C  // cycles 19
//   $80:E309  8D 05 11     STA $1105
//   $80:E30C  A9 1E 00     LDA #$001E
//   $80:E30F  8D 07 11     STA $1107
//   $80:E312  80 0C        BRA $E320
//   $80:E314  A9 1E 00     LDA #$001E  // cycles 16
//   $80:E317  8D 05 11     STA $1105
//   $80:E31A  A9 1C 00     LDA #$001C
//   $80:E31D  8D 07 11     STA $1107
//   $80:E320  A5 02        LDA $02  // cycles 6
//   $80:E322  D0 14        BNE $E338
//   $80:E324  AD 05 11     LDA $1105  // cycles 30
//   $80:E327  38           SEC
//   $80:E328  E9 04 00     SBC #$0004
//   $80:E32B  8D 05 11     STA $1105
//   $80:E32E  AD 07 11     LDA $1107
//   $80:E331  38           SEC
//   $80:E332  E9 04 00     SBC #$0004
//   $80:E335  8D 07 11     STA $1107
//   $80:E338  AD 7D 05     LDA $057D  // cycles 10
//   $80:E33B  89 10 00     BIT #$0010
//   $80:E33E  F0 14        BEQ $E354
//   $80:E340  AD 05 11     LDA $1105  // cycles 30
//   $80:E343  18           CLC
//   $80:E344  69 04 00     ADC #$0004
//   $80:E347  8D 05 11     STA $1105
//   $80:E34A  AD 07 11     LDA $1107
//   $80:E34D  18           CLC
//   $80:E34E  69 04 00     ADC #$0004
//   $80:E351  8D 07 11     STA $1107
//   $80:E354  A6 3E        LDX $3E  // cycles 55
//   $80:E356  BF 4B F5 BC  LDA $BC:F54B,X
//   $80:E35A  29 FF 00     AND #$00FF
//   $80:E35D  38           SEC
//   $80:E35E  E9 08 00     SBC #$0008
//   $80:E361  8D 1B 0B     STA $0B1B
//   $80:E364  18           CLC
//   $80:E365  69 10 00     ADC #$0010
//   $80:E368  8D 19 0B     STA $0B19
//   $80:E36B  BF 4B F6 BC  LDA $BC:F64B,X
//   $80:E36F  29 FF 00     AND #$00FF
//   $80:E372  09 00 01     ORA #$0100
//   $80:E375  8D C1 0B     STA $0BC1
//   $80:E378  8D C3 0B     STA $0BC3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E2E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E2E4_M0X0", 0x80E2E4);

    KIT_BLOCK(0x80E2E4, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:E2E4  LDA $0579
    kit_bit_imm16(cpu, 0x0001);                                          // $80:E2E7  BIT #$0001
    if (kit_branch(cpu, 0x80E2E4, cpu->flag_z)) goto block_E2FE;         // $80:E2EA  BEQ $E2FE

    KIT_BLOCK(0x80E2EC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0012);                                    // $80:E2EC  LDA #$0012
    kit_wr16(cpu, kit_abs(cpu, 0x0D47), cpu->a);                         // $80:E2EF  STA $0D47
    kit_lda16<kNoFlags>(cpu, 0x2C20);                                    // $80:E2F2  LDA #$2C20
    kit_wr16(cpu, kit_abs(cpu, 0x0C6B), cpu->a);                         // $80:E2F5  STA $0C6B
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:E2F8  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B8F), cpu->a);                         // $80:E2FB  STA $0B8F

block_E2FE:
    KIT_BLOCK(0x80E2FE, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $80:E2FE  LDA $056F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:E301  CMP #$0001
    if (kit_branch(cpu, 0x80E2FE, cpu->flag_z)) goto block_E314;         // $80:E304  BEQ $E314

    KIT_BLOCK(0x80E306, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x001C);                                    // $80:E306  LDA #$001C
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                         // $80:E309  STA $1105
    kit_lda16(cpu, 0x001E);                                              // $80:E30C  LDA #$001E
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $80:E30F  STA $1107
    goto block_E320;                                                     // $80:E312  BRA $E320

block_E314:
    KIT_BLOCK(0x80E314, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x001E);                                    // $80:E314  LDA #$001E
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                         // $80:E317  STA $1105
    kit_lda16<kNoFlags>(cpu, 0x001C);                                    // $80:E31A  LDA #$001C
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $80:E31D  STA $1107

block_E320:
    KIT_BLOCK(0x80E320, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E320, 0x02))); // $80:E320  LDA $02
    if (kit_branch(cpu, 0x80E320, !cpu->flag_z)) goto block_E338;        // $80:E322  BNE $E338

    KIT_BLOCK(0x80E324, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x8D, 0xAD, 0x38, 0xE9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1105)));       // $80:E324  LDA $1105
    kit_sec(cpu);                                                        // $80:E327  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0004);                                    // $80:E328  SBC #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                         // $80:E32B  STA $1105
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1107)));       // $80:E32E  LDA $1107
    kit_sec(cpu);                                                        // $80:E331  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0004);                                    // $80:E332  SBC #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $80:E335  STA $1107

block_E338:
    KIT_BLOCK(0x80E338, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E338  LDA $057D
    kit_bit_imm16(cpu, 0x0010);                                          // $80:E33B  BIT #$0010
    if (kit_branch(cpu, 0x80E338, cpu->flag_z)) goto block_E354;         // $80:E33E  BEQ $E354

    KIT_BLOCK(0x80E340, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x8D, 0xAD, 0x18, 0x69, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1105)));       // $80:E340  LDA $1105
    kit_clc(cpu);                                                        // $80:E343  CLC
    kit_adc16<kNoFlags>(cpu, 0x0004);                                    // $80:E344  ADC #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                         // $80:E347  STA $1105
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1107)));       // $80:E34A  LDA $1107
    kit_clc(cpu);                                                        // $80:E34D  CLC
    kit_adc16<kNoFlags>(cpu, 0x0004);                                    // $80:E34E  ADC #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $80:E351  STA $1107

block_E354:
    KIT_BLOCK(0x80E354, kit_cycles(kW16, kW16, {0xA6, 0xBF, 0x29, 0x38, 0xE9, 0x8D, 0x18, 0x69, 0x8D, 0xBF, 0x29, 0x09, 0x8D, 0x8D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E354, 0x3E))); // $80:E354  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF54B)));  // $80:E356  LDA $BC:F54B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E35A  AND #$00FF
    kit_sec(cpu);                                                        // $80:E35D  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0008);                                    // $80:E35E  SBC #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0B1B), cpu->a);                         // $80:E361  STA $0B1B
    kit_clc(cpu);                                                        // $80:E364  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $80:E365  ADC #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x0B19), cpu->a);                         // $80:E368  STA $0B19
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF64B)));  // $80:E36B  LDA $BC:F64B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E36F  AND #$00FF
    kit_ora16(cpu, 0x0100);                                              // $80:E372  ORA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0BC1), cpu->a);                         // $80:E375  STA $0BC1
    kit_wr16(cpu, kit_abs(cpu, 0x0BC3), cpu->a);                         // $80:E378  STA $0BC3
    KIT_JMP(lbl::CODE_80E37B, 0x80E378);                                 // falls into $80:E37B
}
