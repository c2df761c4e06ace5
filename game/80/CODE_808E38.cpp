// VBlank handler with colour math and a backdrop flash: the standard VBlank
// work; the first line count of the HDMA table at $7F:1C28 (1 or 3 by bit 0
// of dp $2A); the brightness; BG1 at the camera, BG2 at half camera x, BG3
// at one and a half camera x, both vertically at the camera y limited to
// $11F (BG2 an eighth of it; dp $4C keeps the limited value). With bit 3 of
// LevelFlags the fixed colour rises and falls with bits 8-11 of camera x;
// with bit 2 the colour math set-up, which a non-zero BackdropFlashCounter
// replaces by one frame of the backdrop alone in a colour of the table
// behind the handler (the counter steps down by one).
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
// The handler's last instruction is the RTS at $80:8F1F; the flash
// colours follow it.
//
// free bytes: $80:8ED1 BIT #$0008 for the bit test: A is read again (mnemonic)
// free bytes: $80:8E4F $2A direct page, not absolute $002A (shortest)
// free bytes: $80:8EA8 $80:8EB6 $4C direct page, not absolute $004C (shortest)
// stated at: $80:8E38 block
// stated at: $80:8E42 block
// stated at: $80:8E46 block
// stated at: $80:8E4A block
// stated at: $80:8E4D block
// stated at: $80:8EA5 block
// stated at: $80:8EA8 block
// stated at: $80:8ECB block
// stated at: $80:8ED6 block
// stated at: $80:8ED9 block
// stated at: $80:8EE5 block
// stated at: $80:8EED block
// stated at: $80:8EFE block
// stated at: $80:8F1F block
//
// precision: reconstructed
//
//   $80:8E38  AD 03 1B     LDA $1B03
//   $80:8E3B  8D 0B 42     STA $420B
//   $80:8E3E  22 B0 8C 81  JSL $81:8CB0
//   $80:8E42  22 3F 88 81  JSL $81:883F
//   $80:8E46  22 6F 8A 81  JSL $81:8A6F
//   $80:8E4A  20 CD A2     JSR $A2CD
//
//   $80:8E4D  E2 20        SEP #$20
//   $80:8E4F  A5 2A        LDA $2A
//   $80:8E51  29 01        AND #$01
//   $80:8E53  0A           ASL A
//   $80:8E54  1A           INC A
//   $80:8E55  8F 28 1C 7F  STA $7F:1C28
//   $80:8E59  AD 1A 05     LDA $051A
//   $80:8E5C  8D 00 21     STA $2100
//   $80:8E5F  E2 20        SEP #$20
//   $80:8E61  AD 8B 08     LDA $088B
//   $80:8E64  8D 0D 21     STA $210D
//   $80:8E67  AD 8C 08     LDA $088C
//   $80:8E6A  8D 0D 21     STA $210D
//   $80:8E6D  AD 95 08     LDA $0895
//   $80:8E70  8D 0E 21     STA $210E
//   $80:8E73  AD 96 08     LDA $0896
//   $80:8E76  8D 0E 21     STA $210E
//   $80:8E79  C2 20        REP #$20
//   $80:8E7B  AD 8B 08     LDA $088B
//   $80:8E7E  4A           LSR A
//   $80:8E7F  E2 20        SEP #$20
//   $80:8E81  8D 0F 21     STA $210F
//   $80:8E84  EB           XBA
//   $80:8E85  8D 0F 21     STA $210F
//   $80:8E88  C2 20        REP #$20
//   $80:8E8A  AD 8B 08     LDA $088B
//   $80:8E8D  4A           LSR A
//   $80:8E8E  18           CLC
//   $80:8E8F  6D 8B 08     ADC $088B
//   $80:8E92  E2 20        SEP #$20
//   $80:8E94  8D 11 21     STA $2111
//   $80:8E97  EB           XBA
//   $80:8E98  8D 11 21     STA $2111
//   $80:8E9B  C2 20        REP #$20
//   $80:8E9D  AD 95 08     LDA $0895
//   $80:8EA0  C9 1F 01     CMP #$011F
//   $80:8EA3  30 03        BMI $8EA8
//   $80:8EA5  A9 1F 01     LDA #$011F
//   $80:8EA8  85 4C        STA $4C
//   $80:8EAA  4A           LSR A
//   $80:8EAB  4A           LSR A
//   $80:8EAC  4A           LSR A
//   $80:8EAD  E2 20        SEP #$20
//   $80:8EAF  8D 10 21     STA $2110
//   $80:8EB2  EB           XBA
//   $80:8EB3  8D 10 21     STA $2110
//   $80:8EB6  A5 4C        LDA $4C
//   $80:8EB8  8D 12 21     STA $2112
//   $80:8EBB  AD 96 08     LDA $0896
//   $80:8EBE  8D 12 21     STA $2112
//   $80:8EC1  C2 20        REP #$20
//   $80:8EC3  AD 15 1E     LDA $1E15
//   $80:8EC6  29 08 00     AND #$0008
//   $80:8EC9  F0 1A        BEQ $8EE5
//   $80:8ECB  AD 8C 08     LDA $088C
//   $80:8ECE  29 0F 00     AND #$000F
//   $80:8ED1  89 08 00     BIT #$0008
//   $80:8ED4  F0 03        BEQ $8ED9
//   $80:8ED6  49 0F 00     EOR #$000F
//   $80:8ED9  4A           LSR A
//   $80:8EDA  18           CLC
//   $80:8EDB  69 E0 00     ADC #$00E0
//   $80:8EDE  E2 20        SEP #$20
//   $80:8EE0  8D 32 21     STA $2132
//   $80:8EE3  C2 20        REP #$20
//   $80:8EE5  AD 15 1E     LDA $1E15
//   $80:8EE8  29 04 00     AND #$0004
//   $80:8EEB  F0 32        BEQ $8F1F
//   $80:8EED  A9 04 13     LDA #$1304
//   $80:8EF0  8D 2C 21     STA $212C
//   $80:8EF3  A9 22 A4     LDA #$A422
//   $80:8EF6  8D 30 21     STA $2130
//   $80:8EF9  AD 1D 1E     LDA $1E1D
//   $80:8EFC  F0 21        BEQ $8F1F
//   $80:8EFE  E2 20        SEP #$20
//   $80:8F00  9C 21 21     STZ $2121
//   $80:8F03  3A           DEC A
//   $80:8F04  8D 1D 1E     STA $1E1D
//   $80:8F07  0A           ASL A
//   $80:8F08  AA           TAX
//   $80:8F09  BF 20 8F 80  LDA $80:8F20,X
//   $80:8F0D  8D 22 21     STA $2122
//   $80:8F10  BF 21 8F 80  LDA $80:8F21,X
//   $80:8F14  8D 22 21     STA $2122
//   $80:8F17  C2 20        REP #$20
//   $80:8F19  9C 2C 21     STZ $212C
//   $80:8F1C  9C 30 21     STZ $2130
//   $80:8F1F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808E38_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808E38_M0X0", 0x808E38);

    KIT_BLOCK(0x808E38, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));                 // $80:8E38  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                         // $80:8E3B  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x808E3E);              // $80:8E3E  JSL $81:8CB0

    KIT_BLOCK(0x808E42, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x808E42);                // $80:8E42  JSL $81:883F

    KIT_BLOCK(0x808E46, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x808E46);                                 // $80:8E46  JSL $81:8A6F

    KIT_BLOCK(0x808E4A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x808E4A);                                 // $80:8E4A  JSR $A2CD

    KIT_BLOCK(0x808E4D, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x29, 0x0A, 0x1A, 0x8F, 0xAD, 0x8D, 0xE2, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x18, 0x6D, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0xC9, 0x30}));
    kit_sep(cpu, 0x20);                                                  // $80:8E4D  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x808E4D, 0x2A))); // $80:8E4F  LDA $2A
    kit_and8<kNoFlags>(cpu, 0x01);                                       // $80:8E51  AND #$01
    kit_asl_a8<kFlagC>(cpu);                                             // $80:8E53  ASL A
    kit_inc_a8<kNoFlags>(cpu);                                           // $80:8E54  INC A
    kit_wr8(cpu, kit_long(cpu, 0x7F1C28), cpu->a);                       // $80:8E55  STA $7F:1C28
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                   // $80:8E59  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:8E5C  STA $2100
    kit_sep(cpu, 0x20);                                                  // $80:8E5F  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));         // $80:8E61  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                          // $80:8E64  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));         // $80:8E67  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                          // $80:8E6A  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));         // $80:8E6D  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:8E70  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));                   // $80:8E73  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:8E76  STA $210E
    kit_rep(cpu, 0x20);                                                  // $80:8E79  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:8E7B  LDA $088B
    kit_lsr_a16(cpu);                                                    // $80:8E7E  LSR A
    kit_sep(cpu, 0x20);                                                  // $80:8E7F  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                          // $80:8E81  STA $210F
    kit_xba(cpu);                                                        // $80:8E84  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                          // $80:8E85  STA $210F
    kit_rep(cpu, 0x20);                                                  // $80:8E88  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:8E8A  LDA $088B
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:8E8D  LSR A
    kit_clc(cpu);                                                        // $80:8E8E  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $80:8E8F  ADC $088B
    kit_sep(cpu, 0x20);                                                  // $80:8E92  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                          // $80:8E94  STA $2111
    kit_xba(cpu);                                                        // $80:8E97  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                          // $80:8E98  STA $2111
    kit_rep(cpu, 0x20);                                                  // $80:8E9B  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:8E9D  LDA $0895
    kit_cmp16<kFlagN>(cpu, 0x011F);                                      // $80:8EA0  CMP #$011F
    if (kit_branch(cpu, 0x808E4D, cpu->flag_n)) goto block_8EA8;         // $80:8EA3  BMI $8EA8

    KIT_BLOCK(0x808EA5, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x011F);                                    // $80:8EA5  LDA #$011F

block_8EA8:
    KIT_BLOCK(0x808EA8, kit_cycles(kW16, kW16, {0x85, 0x4A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xA5, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x808EA8, 0x4C), cpu->a);                // $80:8EA8  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:8EAA  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:8EAB  LSR A
    kit_lsr_a16(cpu);                                                    // $80:8EAC  LSR A
    kit_sep(cpu, 0x20);                                                  // $80:8EAD  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                          // $80:8EAF  STA $2110
    kit_xba<kNoFlags>(cpu);                                              // $80:8EB2  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                          // $80:8EB3  STA $2110
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x808EA8, 0x4C))); // $80:8EB6  LDA $4C
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:8EB8  STA $2112
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));                   // $80:8EBB  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:8EBE  STA $2112
    kit_rep(cpu, 0x20);                                                  // $80:8EC1  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:8EC3  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $80:8EC6  AND #$0008
    if (kit_branch(cpu, 0x808EA8, cpu->flag_z)) goto block_8EE5;         // $80:8EC9  BEQ $8EE5

    KIT_BLOCK(0x808ECB, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088C)));       // $80:8ECB  LDA $088C
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $80:8ECE  AND #$000F
    kit_bit_imm16(cpu, 0x0008);                                          // $80:8ED1  BIT #$0008
    if (kit_branch(cpu, 0x808ECB, cpu->flag_z)) goto block_8ED9;         // $80:8ED4  BEQ $8ED9

    KIT_BLOCK(0x808ED6, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x000F);                                    // $80:8ED6  EOR #$000F

block_8ED9:
    KIT_BLOCK(0x808ED9, kit_cycles(kW16, kW16, {0x4A, 0x18, 0x69, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:8ED9  LSR A
    kit_clc(cpu);                                                        // $80:8EDA  CLC
    kit_adc16(cpu, 0x00E0);                                              // $80:8EDB  ADC #$00E0
    kit_sep(cpu, 0x20);                                                  // $80:8EDE  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2132), cpu->a);                          // $80:8EE0  STA $2132
    kit_rep(cpu, 0x20);                                                  // $80:8EE3  REP #$20

block_8EE5:
    KIT_BLOCK(0x808EE5, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:8EE5  LDA $1E15
    kit_and16(cpu, 0x0004);                                              // $80:8EE8  AND #$0004
    if (kit_branch(cpu, 0x808EE5, cpu->flag_z)) goto block_8F1F;         // $80:8EEB  BEQ $8F1F

    KIT_BLOCK(0x808EED, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xAD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x1304);                                    // $80:8EED  LDA #$1304
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:8EF0  STA $212C
    kit_lda16<kNoFlags>(cpu, 0xA422);                                    // $80:8EF3  LDA #$A422
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                         // $80:8EF6  STA $2130
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E1D)));                 // $80:8EF9  LDA $1E1D
    if (kit_branch(cpu, 0x808EED, cpu->flag_z)) goto block_8F1F;         // $80:8EFC  BEQ $8F1F

    KIT_BLOCK(0x808EFE, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0x3A, 0x8D, 0x0A, 0xAA, 0xBF, 0x8D, 0xBF, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x9C, 0x9C}));
    kit_sep(cpu, 0x20);                                                  // $80:8EFE  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2121), 0);                               // $80:8F00  STZ $2121
    kit_dec_a8<kNoFlags>(cpu);                                           // $80:8F03  DEC A
    kit_wr8(cpu, kit_abs(cpu, 0x1E1D), cpu->a);                          // $80:8F04  STA $1E1D
    kit_asl_a8<kFlagC>(cpu);                                             // $80:8F07  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:8F08  TAX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x808F20)));    // $80:8F09  LDA $80:8F20,X
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:8F0D  STA $2122
    kit_lda8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x808F21)));              // $80:8F10  LDA $80:8F21,X
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:8F14  STA $2122
    kit_rep(cpu, 0x20);                                                  // $80:8F17  REP #$20
    kit_wr16(cpu, kit_abs(cpu, 0x212C), 0);                              // $80:8F19  STZ $212C
    kit_wr16(cpu, kit_abs(cpu, 0x2130), 0);                              // $80:8F1C  STZ $2130

block_8F1F:
    KIT_BLOCK(0x808F1F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808F1F);                                                   // $80:8F1F  RTS
}
