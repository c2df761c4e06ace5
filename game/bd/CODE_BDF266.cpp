// Palette load into the entry $76 with the id in $8C: appends a record to the
// palette upload queue ($1A8F + 4 x write index: source word, source bank, first
// CGRAM colour $81 + 8e), the source being $BC:id, or $7F:(id + $A5AD) while
// bit 4 of LevelFlags is set; advances the write index modulo 16, adds a holder
// and stores the id. Returns A = e << 8, X = e.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F266-$F2B3 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F266  AD D1 1A     LDA $1AD1
//   $BD:F269  0A           ASL A
//   $BD:F26A  0A           ASL A
//   $BD:F26B  AA           TAX
//   $BD:F26C  AD 15 1E     LDA $1E15
//   $BD:F26F  29 10 00     AND #$0010
//   $BD:F272  D0 0A        BNE $F27E
//   $BD:F274  A5 8C        LDA $8C
//   $BD:F276  9D 8F 1A     STA $1A8F,X
//   $BD:F279  A9 BC 00     LDA #$00BC
//   $BD:F27C  80 0C        BRA $F28A
//   $BD:F27E  A5 8C        LDA $8C
//   $BD:F280  18           CLC
//   $BD:F281  69 AD A5     ADC #$A5AD
//   $BD:F284  9D 8F 1A     STA $1A8F,X
//   $BD:F287  A9 7F 00     LDA #$007F
//   $BD:F28A  9D 91 1A     STA $1A91,X
//   $BD:F28D  A5 76        LDA $76
//   $BD:F28F  0A           ASL A
//   $BD:F290  0A           ASL A
//   $BD:F291  0A           ASL A
//   $BD:F292  18           CLC
//   $BD:F293  69 81 00     ADC #$0081
//   $BD:F296  EB           XBA
//   $BD:F297  1D 91 1A     ORA $1A91,X
//   $BD:F29A  9D 91 1A     STA $1A91,X
//   $BD:F29D  AD D1 1A     LDA $1AD1
//   $BD:F2A0  1A           INC A
//   $BD:F2A1  29 0F 00     AND #$000F
//   $BD:F2A4  8D D1 1A     STA $1AD1
//   $BD:F2A7  A6 76        LDX $76
//   $BD:F2A9  FE E3 1A     INC $1AE3,X
//   $BD:F2AC  A5 8C        LDA $8C
//   $BD:F2AE  9D D3 1A     STA $1AD3,X
//   $BD:F2B1  8A           TXA
//   $BD:F2B2  EB           XBA
//   $BD:F2B3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF266_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF266_M0X0", 0xBDF266);

    KIT_BLOCK(0xBDF266, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0x0A, 0xAA, 0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD1)));       // $BD:F266  LDA $1AD1
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F269  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BD:F26A  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BD:F26B  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BD:F26C  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0010);                                      // $BD:F26F  AND #$0010
    if (kit_branch(cpu, 0xBDF266, !cpu->flag_z)) goto block_F27E;        // $BD:F272  BNE $F27E

    KIT_BLOCK(0xBDF274, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0xA9, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF274, 0x8C))); // $BD:F274  LDA $8C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A8F), cpu->a);                       // $BD:F276  STA $1A8F,X
    kit_lda16(cpu, 0x00BC);                                              // $BD:F279  LDA #$00BC
    goto block_F28A;                                                     // $BD:F27C  BRA $F28A

block_F27E:
    KIT_BLOCK(0xBDF27E, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x9D, 0xA9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF27E, 0x8C))); // $BD:F27E  LDA $8C
    kit_clc(cpu);                                                        // $BD:F280  CLC
    kit_adc16<kNoFlags>(cpu, 0xA5AD);                                    // $BD:F281  ADC #$A5AD
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A8F), cpu->a);                       // $BD:F284  STA $1A8F,X
    kit_lda16<kNoFlags>(cpu, 0x007F);                                    // $BD:F287  LDA #$007F

block_F28A:
    KIT_BLOCK(0xBDF28A, kit_cycles(kW16, kW16, {0x9D, 0xA5, 0x0A, 0x0A, 0x0A, 0x18, 0x69, 0xEB, 0x1D, 0x9D, 0xAD, 0x1A, 0x29, 0x8D, 0xA6, 0xFE, 0xA5, 0x9D, 0x8A, 0xEB, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A91), cpu->a);                       // $BD:F28A  STA $1A91,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF28A, 0x76))); // $BD:F28D  LDA $76
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F28F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F290  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F291  ASL A
    kit_clc(cpu);                                                        // $BD:F292  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0081);                             // $BD:F293  ADC #$0081
    kit_xba<kNoFlags>(cpu);                                              // $BD:F296  XBA
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF28A, 0x1A91))); // $BD:F297  ORA $1A91,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A91), cpu->a);                       // $BD:F29A  STA $1A91,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD1)));       // $BD:F29D  LDA $1AD1
    kit_inc_a16<kNoFlags>(cpu);                                          // $BD:F2A0  INC A
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $BD:F2A1  AND #$000F
    kit_wr16(cpu, kit_abs(cpu, 0x1AD1), cpu->a);                         // $BD:F2A4  STA $1AD1
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF28A, 0x76))); // $BD:F2A7  LDX $76
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1AE3));                    // $BD:F2A9  INC $1AE3,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF28A, 0x8C))); // $BD:F2AC  LDA $8C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1AD3), cpu->a);                       // $BD:F2AE  STA $1AD3,X
    kit_txa16<kNoFlags>(cpu);                                            // $BD:F2B1  TXA
    kit_xba(cpu);                                                        // $BD:F2B2  XBA
    KIT_RTS(0xBDF2B3);                                                   // $BD:F2B3  RTS
}
