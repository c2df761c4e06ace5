// VBlank handler with a wave: the standard work without the tilemap
// uploads; from FrameCounter the split line of the bank-$7F table, a wave
// value from the table at $8BA8 that scrolls BG3 vertically and sets the
// camera y (with the frame's shake offset, limited to 0-$1F); BG3 scrolls
// horizontally at twice camera x plus $80.
//
// stated at: $80:960A JSL NorSpr_ProcessGraphicsDMAQueue
// stated at: $80:960E JSR CODE_80A2CD
// stated at: $80:9655 EOR
// stated at: $80:96C3 RTS
//
// precision: instruction
//
//   $80:9604  AD 03 1B     LDA $1B03
//   $80:9607  8D 0B 42     STA $420B
//   $80:960A  22 B0 8C 81  JSL $81:8CB0
//   $80:960E  20 CD A2     JSR $A2CD
//   $80:9611  E2 20        SEP #$20
//   $80:9613  AD 1A 05     LDA $051A
//   $80:9616  8D 00 21     STA $2100
//   $80:9619  C2 20        REP #$20
//   $80:961B  E2 20        SEP #$20
//   $80:961D  AD 8B 08     LDA $088B
//   $80:9620  8D 0D 21     STA $210D
//   $80:9623  AD 8C 08     LDA $088C
//   $80:9626  8D 0D 21     STA $210D
//   $80:9629  AD 95 08     LDA $0895
//   $80:962C  8D 0E 21     STA $210E
//   $80:962F  AD 96 08     LDA $0896
//   $80:9632  8D 0E 21     STA $210E
//   $80:9635  C2 20        REP #$20
//   $80:9637  AF 28 00 00  LDA $00:0028
//   $80:963B  4A           LSR A
//   $80:963C  4A           LSR A
//   $80:963D  29 07 00     AND #$0007
//   $80:9640  18           CLC
//   $80:9641  69 5C 00     ADC #$005C
//   $80:9644  8F 00 04 7F  STA $7F:0400
//   $80:9648  AF 28 00 00  LDA $00:0028
//   $80:964C  4A           LSR A
//   $80:964D  29 7F 00     AND #$007F
//   $80:9650  89 40 00     BIT #$0040
//   $80:9653  F0 03        BEQ $9658
//   $80:9655  49 7F 00     EOR #$007F
//   $80:9658  AA           TAX
//   $80:9659  BD A8 8B     LDA $8BA8,X
//   $80:965C  29 FF 00     AND #$00FF
//   $80:965F  4A           LSR A
//   $80:9660  4A           LSR A
//   $80:9661  4A           LSR A
//   $80:9662  85 4C        STA $4C
//   $80:9664  AF 28 00 00  LDA $00:0028
//   $80:9668  89 00 01     BIT #$0100
//   $80:966B  F0 0B        BEQ $9678
//   $80:966D  A5 4C        LDA $4C
//   $80:966F  49 FF FF     EOR #$FFFF
//   $80:9672  18           CLC
//   $80:9673  69 01 00     ADC #$0001
//   $80:9676  85 4C        STA $4C
//   $80:9678  A5 4C        LDA $4C
//   $80:967A  18           CLC
//   $80:967B  69 10 00     ADC #$0010
//   $80:967E  E2 20        SEP #$20
//   $80:9680  8D 12 21     STA $2112
//   $80:9683  9C 12 21     STZ $2112
//   $80:9686  C2 20        REP #$20
//   $80:9688  4A           LSR A
//   $80:9689  69 0F 00     ADC #$000F
//   $80:968C  18           CLC
//   $80:968D  6D F7 1A     ADC $1AF7
//   $80:9690  10 05        BPL $9697
//   $80:9692  A9 00 00     LDA #$0000
//   $80:9695  80 08        BRA $969F
//   $80:9697  C9 1F 00     CMP #$001F
//   $80:969A  30 03        BMI $969F
//   $80:969C  A9 1F 00     LDA #$001F
//   $80:969F  8D 95 08     STA $0895
//   $80:96A2  9C F7 1A     STZ $1AF7
//   $80:96A5  AD 8B 08     LDA $088B
//   $80:96A8  4A           LSR A
//   $80:96A9  8D 88 06     STA $0688
//   $80:96AC  AD 89 08     LDA $0889
//   $80:96AF  0A           ASL A
//   $80:96B0  AD 8B 08     LDA $088B
//   $80:96B3  2A           ROL A
//   $80:96B4  18           CLC
//   $80:96B5  69 80 00     ADC #$0080
//   $80:96B8  E2 20        SEP #$20
//   $80:96BA  8D 11 21     STA $2111
//   $80:96BD  EB           XBA
//   $80:96BE  8D 11 21     STA $2111
//   $80:96C1  C2 20        REP #$20
//   $80:96C3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809604_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809604_M0X0", 0x809604);

    KIT_BLOCK(0x809604, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));                 // $80:9604  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                         // $80:9607  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x80960A);              // $80:960A  JSL $81:8CB0

    KIT_BLOCK(0x80960E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x80960E);                                 // $80:960E  JSR $A2CD

    KIT_BLOCK(0x809611, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAF, 0x4A, 0x4A, 0x29, 0x18, 0x69, 0x8F, 0xAF, 0x4A, 0x29, 0x89, 0xF0}));
    kit_sep(cpu, 0x20);                                                  // $80:9611  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                   // $80:9613  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:9616  STA $2100
    kit_rep(cpu, 0x20);                                                  // $80:9619  REP #$20
    kit_sep(cpu, 0x20);                                                  // $80:961B  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));         // $80:961D  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                          // $80:9620  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));         // $80:9623  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                          // $80:9626  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));         // $80:9629  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:962C  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));                   // $80:962F  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:9632  STA $210E
    kit_rep(cpu, 0x20);                                                  // $80:9635  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x000028)));    // $80:9637  LDA $00:0028
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:963B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:963C  LSR A
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $80:963D  AND #$0007
    kit_clc(cpu);                                                        // $80:9640  CLC
    kit_adc16<kNoFlags>(cpu, 0x005C);                                    // $80:9641  ADC #$005C
    kit_wr16(cpu, kit_long(cpu, 0x7F0400), cpu->a);                      // $80:9644  STA $7F:0400
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x000028)));    // $80:9648  LDA $00:0028
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:964C  LSR A
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:964D  AND #$007F
    kit_bit_imm16(cpu, 0x0040);                                          // $80:9650  BIT #$0040
    if (kit_branch(cpu, 0x809611, cpu->flag_z)) goto block_9658;         // $80:9653  BEQ $9658

    KIT_BLOCK(0x809655, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $80:9655  EOR #$007F

block_9658:
    KIT_BLOCK(0x809658, kit_cycles(kW16, kW16, {0xAA, 0xBD, 0x29, 0x4A, 0x4A, 0x4A, 0x85, 0xAF, 0x89, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:9658  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x809658, 0x8BA8))); // $80:9659  LDA $8BA8,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:965C  AND #$00FF
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:965F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9660  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9661  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x809658, 0x4C), cpu->a);                // $80:9662  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x000028)));    // $80:9664  LDA $00:0028
    kit_bit_imm16(cpu, 0x0100);                                          // $80:9668  BIT #$0100
    if (kit_branch(cpu, 0x809658, cpu->flag_z)) goto block_9678;         // $80:966B  BEQ $9678

    KIT_BLOCK(0x80966D, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x18, 0x69, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80966D, 0x4C))); // $80:966D  LDA $4C
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:966F  EOR #$FFFF
    kit_clc(cpu);                                                        // $80:9672  CLC
    kit_adc16<kNoFlags>(cpu, 0x0001);                                    // $80:9673  ADC #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0x80966D, 0x4C), cpu->a);                // $80:9676  STA $4C

block_9678:
    KIT_BLOCK(0x809678, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x4A, 0x69, 0x18, 0x6D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809678, 0x4C))); // $80:9678  LDA $4C
    kit_clc(cpu);                                                        // $80:967A  CLC
    kit_adc16(cpu, 0x0010);                                              // $80:967B  ADC #$0010
    kit_sep(cpu, 0x20);                                                  // $80:967E  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:9680  STA $2112
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);                               // $80:9683  STZ $2112
    kit_rep(cpu, 0x20);                                                  // $80:9686  REP #$20
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:9688  LSR A
    kit_adc16<kNoFlags>(cpu, 0x000F);                                    // $80:9689  ADC #$000F
    kit_clc(cpu);                                                        // $80:968C  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF7))); // $80:968D  ADC $1AF7
    if (kit_branch(cpu, 0x809678, !cpu->flag_n)) goto block_9697;        // $80:9690  BPL $9697

    KIT_BLOCK(0x809692, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0000);                                              // $80:9692  LDA #$0000
    goto block_969F;                                                     // $80:9695  BRA $969F

block_9697:
    KIT_BLOCK(0x809697, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN>(cpu, 0x001F);                                      // $80:9697  CMP #$001F
    if (kit_branch(cpu, 0x809697, cpu->flag_n)) goto block_969F;         // $80:969A  BMI $969F

    KIT_BLOCK(0x80969C, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x001F);                                    // $80:969C  LDA #$001F

block_969F:
    KIT_BLOCK(0x80969F, kit_cycles(kW16, kW16, {0x8D, 0x9C, 0xAD, 0x4A, 0x8D, 0xAD, 0x0A, 0xAD, 0x2A, 0x18, 0x69, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                         // $80:969F  STA $0895
    kit_wr16(cpu, kit_abs(cpu, 0x1AF7), 0);                              // $80:96A2  STZ $1AF7
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:96A5  LDA $088B
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:96A8  LSR A
    kit_wr16(cpu, kit_abs(cpu, 0x0688), cpu->a);                         // $80:96A9  STA $0688
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0889)));       // $80:96AC  LDA $0889
    kit_asl_a16<kFlagC>(cpu);                                            // $80:96AF  ASL A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:96B0  LDA $088B
    kit_rol_a16<kNoFlags>(cpu);                                          // $80:96B3  ROL A
    kit_clc(cpu);                                                        // $80:96B4  CLC
    kit_adc16(cpu, 0x0080);                                              // $80:96B5  ADC #$0080
    kit_sep(cpu, 0x20);                                                  // $80:96B8  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                          // $80:96BA  STA $2111
    kit_xba(cpu);                                                        // $80:96BD  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                          // $80:96BE  STA $2111
    kit_rep(cpu, 0x20);                                                  // $80:96C1  REP #$20
    KIT_RTS(0x8096C3);                                                   // $80:96C3  RTS
}
