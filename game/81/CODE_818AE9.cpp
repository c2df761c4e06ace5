// Uploads the second layer's tilemap row (ring $096D/$09AD, tilemap at VRAM
// word address $7800) as the main layer's row upload does, compared with the
// main layer's $08A7 but without recording it: it runs before the main
// layer's upload in the same vertical blank.
//
// stated at: $81:8AF4 RTL
// stated at: $81:8AF5 block
// stated at: $81:8AFA block
// stated at: $81:8AFF block
// stated at: $81:8B06 block
// stated at: $81:8B5F RTL
//
// precision: instruction
//
//   $81:8AE9  AD 95 08     LDA $0895  // cycles 15
//   $81:8AEC  29 F8 FF     AND #$FFF8
//   $81:8AEF  CD A7 08     CMP $08A7
//   $81:8AF2  D0 01        BNE $8AF5
//   $81:8AF4  6B           RTL
//   $81:8AF5  AD 5B 1A     LDA $1A5B  // cycles 7
//   $81:8AF8  10 05        BPL $8AFF
//   $81:8AFA  AD 95 08     LDA $0895  // cycles 8
//   $81:8AFD  80 07        BRA $8B06
//   $81:8AFF  AD 95 08     LDA $0895
//   $81:8B02  18           CLC
//   $81:8B03  69 E0 00     ADC #$00E0
//   $81:8B06  0A           ASL A  // cycles 131
//   $81:8B07  0A           ASL A
//   $81:8B08  29 E0 03     AND #$03E0
//   $81:8B0B  18           CLC
//   $81:8B0C  69 00 78     ADC #$7800
//   $81:8B0F  85 4C        STA $4C
//   $81:8B11  8D 16 21     STA $2116
//   $81:8B14  A9 6D 09     LDA #$096D
//   $81:8B17  8D 02 43     STA $4302
//   $81:8B1A  8D 08 43     STA $4308
//   $81:8B1D  A9 40 00     LDA #$0040
//   $81:8B20  8D 05 43     STA $4305
//   $81:8B23  A9 01 18     LDA #$1801
//   $81:8B26  8D 00 43     STA $4300
//   $81:8B29  E2 20        SEP #$20
//   $81:8B2B  9C 04 43     STZ $4304
//   $81:8B2E  A9 01        LDA #$01
//   $81:8B30  8D 0B 42     STA $420B
//   $81:8B33  C2 20        REP #$20
//   $81:8B35  A5 4C        LDA $4C
//   $81:8B37  18           CLC
//   $81:8B38  69 00 04     ADC #$0400
//   $81:8B3B  8D 16 21     STA $2116
//   $81:8B3E  A9 AD 09     LDA #$09AD
//   $81:8B41  8D 02 43     STA $4302
//   $81:8B44  8D 08 43     STA $4308
//   $81:8B47  A9 40 00     LDA #$0040
//   $81:8B4A  8D 05 43     STA $4305
//   $81:8B4D  A9 01 18     LDA #$1801
//   $81:8B50  8D 00 43     STA $4300
//   $81:8B53  E2 20        SEP #$20
//   $81:8B55  9C 04 43     STZ $4304
//   $81:8B58  A9 01        LDA #$01
//   $81:8B5A  8D 0B 42     STA $420B
//   $81:8B5D  C2 20        REP #$20
//   $81:8B5F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818AE9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818AE9_M0X0", 0x818AE9);

    KIT_BLOCK(0x818AE9, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:8AE9  LDA $0895
    kit_and16<kNoFlags>(cpu, 0xFFF8);                                    // $81:8AEC  AND #$FFF8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A7)));                 // $81:8AEF  CMP $08A7
    if (kit_branch(cpu, 0x818AE9, !cpu->flag_z)) goto block_8AF5;        // $81:8AF2  BNE $8AF5

    KIT_BLOCK(0x818AF4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818AF4);                                                   // $81:8AF4  RTL

block_8AF5:
    KIT_BLOCK(0x818AF5, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5B)));         // $81:8AF5  LDA $1A5B
    if (kit_branch(cpu, 0x818AF5, !cpu->flag_n)) goto block_8AFF;        // $81:8AF8  BPL $8AFF

    KIT_BLOCK(0x818AFA, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $81:8AFA  LDA $0895
    goto block_8B06;                                                     // $81:8AFD  BRA $8B06

block_8AFF:
    KIT_BLOCK(0x818AFF, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:8AFF  LDA $0895
    kit_clc(cpu);                                                        // $81:8B02  CLC
    kit_adc16<kNoFlags>(cpu, 0x00E0);                                    // $81:8B03  ADC #$00E0

block_8B06:
    KIT_BLOCK(0x818B06, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x29, 0x18, 0x69, 0x85, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8B06  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8B07  ASL A
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:8B08  AND #$03E0
    kit_clc(cpu);                                                        // $81:8B0B  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x7800);                             // $81:8B0C  ADC #$7800
    kit_wr16(cpu, kit_dp_c(cpu, 0x818B06, 0x4C), cpu->a);                // $81:8B0F  STA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $81:8B11  STA $2116
    kit_lda16<kNoFlags>(cpu, 0x096D);                                    // $81:8B14  LDA #$096D
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                         // $81:8B17  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a);                         // $81:8B1A  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $81:8B1D  LDA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                         // $81:8B20  STA $4305
    kit_lda16(cpu, 0x1801);                                              // $81:8B23  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                         // $81:8B26  STA $4300
    kit_sep(cpu, 0x20);                                                  // $81:8B29  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);                               // $81:8B2B  STZ $4304
    kit_lda8(cpu, 0x01);                                                 // $81:8B2E  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $81:8B30  STA $420B
    kit_rep(cpu, 0x20);                                                  // $81:8B33  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818B06, 0x4C))); // $81:8B35  LDA $4C
    kit_clc(cpu);                                                        // $81:8B37  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0400);                             // $81:8B38  ADC #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $81:8B3B  STA $2116
    kit_lda16<kNoFlags>(cpu, 0x09AD);                                    // $81:8B3E  LDA #$09AD
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                         // $81:8B41  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a);                         // $81:8B44  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $81:8B47  LDA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                         // $81:8B4A  STA $4305
    kit_lda16(cpu, 0x1801);                                              // $81:8B4D  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                         // $81:8B50  STA $4300
    kit_sep(cpu, 0x20);                                                  // $81:8B53  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);                               // $81:8B55  STZ $4304
    kit_lda8(cpu, 0x01);                                                 // $81:8B58  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $81:8B5A  STA $420B
    kit_rep(cpu, 0x20);                                                  // $81:8B5D  REP #$20
    KIT_RTL(0x818B5F);                                                   // $81:8B5F  RTL
}
