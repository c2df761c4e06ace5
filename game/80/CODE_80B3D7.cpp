// Water-surface HDMA tables, placed in VBlank relative to the water line:
// d = $01F8 - RasterAnchorY - camera y is the line's screen row. With d < 0
// (bit 15) the line lies n = min(-d, 192) rows above the top and the
// channels start n entries into their tables: A1T1 = $0200 + 3n (even
// frames) or $0500 + 3n (odd), A1T2/A1T3 = $2000/$2402 + 5(n + 2p), p the
// frame parity. With d >= 0 channel 1 starts at $0200 (even) or $0500 (odd)
// and the first line count of the four tables becomes (d + 1) mod 256, the
// colour tables' (d + 3) mod 256 on odd frames, which also reset A1T2/A1T3;
// even frames leave A1T2/A1T3 as they were. Counts $81-$FF (d = 128-254)
// and 0 (d = 255) are stored as they come. Finally BG3VOFS = camera y +
// RasterAnchorY + $14. Reached by CODE_80B38B's fall-through and
// CODE_80B1BA's jump, whose frames it takes over.
// The REP #$20 at $80:B478 is reached with an 8-bit accumulator from $80:B45A
// and with a 16-bit one from $80:B42B and $80:B475: the body has a copy of
// its block for each width, and both copies join at $80:B47A.
//
// stated at: $80:B3D7 block
// stated at: $80:B3D7 LDA
// stated at: $80:B3E3 block
// stated at: $80:B3EC block
// stated at: $80:B3EF block
// stated at: $80:B402 block
// stated at: $80:B40A block
// stated at: $80:B42D block
// stated at: $80:B436 block
// stated at: $80:B43B block
// stated at: $80:B43E block
// stated at: $80:B45C block
// stated at: $80:B478 block
// stated at: $80:B478 REP
// stated at: $80:B47A block
// stated at: $80:B47A LDA
// stated at: $80:B48F RTS
//
// precision: instruction
//
//   $80:B3D7  A9 F8 01     LDA #$01F8  // cycles 18
//   $80:B3DA  38           SEC
//   $80:B3DB  E5 DF        SBC $DF
//   $80:B3DD  38           SEC
//   $80:B3DE  ED 95 08     SBC $0895
//   $80:B3E1  10 4A        BPL $B42D
//   $80:B3E3  49 FF FF     EOR #$FFFF  // cycles 10
//   $80:B3E6  1A           INC A
//   $80:B3E7  C9 C0 00     CMP #$00C0
//   $80:B3EA  90 03        BCC $B3EF
//   $80:B3EC  A9 C0 00     LDA #$00C0  // cycles 3
//   $80:B3EF  85 4C        STA $4C  // cycles 30
//   $80:B3F1  0A           ASL A
//   $80:B3F2  18           CLC
//   $80:B3F3  65 4C        ADC $4C
//   $80:B3F5  18           CLC
//   $80:B3F6  69 00 02     ADC #$0200
//   $80:B3F9  85 4E        STA $4E
//   $80:B3FB  A5 28        LDA $28
//   $80:B3FD  29 01 00     AND #$0001
//   $80:B400  F0 08        BEQ $B40A
//   $80:B402  A5 4E        LDA $4E  // cycles 13
//   $80:B404  18           CLC
//   $80:B405  69 00 03     ADC #$0300
//   $80:B408  85 4E        STA $4E
//   $80:B40A  A5 4E        LDA $4E  // cycles 57
//   $80:B40C  8D 12 43     STA $4312
//   $80:B40F  A5 28        LDA $28
//   $80:B411  29 01 00     AND #$0001
//   $80:B414  0A           ASL A
//   $80:B415  18           CLC
//   $80:B416  65 4C        ADC $4C
//   $80:B418  85 4C        STA $4C
//   $80:B41A  0A           ASL A
//   $80:B41B  0A           ASL A
//   $80:B41C  18           CLC
//   $80:B41D  65 4C        ADC $4C
//   $80:B41F  69 00 20     ADC #$2000
//   $80:B422  8D 22 43     STA $4322
//   $80:B425  69 02 04     ADC #$0402
//   $80:B428  8D 32 43     STA $4332
//   $80:B42B  80 4B        BRA $B478
//   $80:B42D  85 4E        STA $4E  // cycles 13
//   $80:B42F  A5 28        LDA $28
//   $80:B431  29 01 00     AND #$0001
//   $80:B434  F0 05        BEQ $B43B
//   $80:B436  A9 00 05     LDA #$0500  // cycles 6
//   $80:B439  80 03        BRA $B43E
//   $80:B43B  A9 00 02     LDA #$0200  // cycles 3
//   $80:B43E  8D 12 43     STA $4312  // cycles 41
//   $80:B441  A5 4E        LDA $4E
//   $80:B443  E2 20        SEP #$20
//   $80:B445  1A           INC A
//   $80:B446  8F 00 02 7F  STA $7F:0200
//   $80:B44A  8F 00 05 7F  STA $7F:0500
//   $80:B44E  8F 00 20 7E  STA $7E:2000
//   $80:B452  8F 02 24 7E  STA $7E:2402
//   $80:B456  A5 28        LDA $28
//   $80:B458  89 01        BIT #$01
//   $80:B45A  F0 1C        BEQ $B478
//   $80:B45C  AF 00 20 7E  LDA $7E:2000  // cycles 38
//   $80:B460  1A           INC A
//   $80:B461  1A           INC A
//   $80:B462  8F 00 20 7E  STA $7E:2000
//   $80:B466  8F 02 24 7E  STA $7E:2402
//   $80:B46A  C2 20        REP #$20
//   $80:B46C  A9 00 20     LDA #$2000
//   $80:B46F  8D 22 43     STA $4322
//   $80:B472  A9 02 24     LDA #$2402
//   $80:B475  8D 32 43     STA $4332
//   $80:B478  C2 20        REP #$20  // cycles 3
//   $80:B47A  AD 95 08     LDA $0895  // cycles 39
//   $80:B47D  18           CLC
//   $80:B47E  65 DF        ADC $DF
//   $80:B480  18           CLC
//   $80:B481  69 14 00     ADC #$0014
//   $80:B484  E2 20        SEP #$20
//   $80:B486  8D 12 21     STA $2112
//   $80:B489  EB           XBA
//   $80:B48A  8D 12 21     STA $2112
//   $80:B48D  C2 20        REP #$20
//   $80:B48F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80B3D7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80B3D7_M0X0", 0x80B3D7);

    KIT_BLOCK(0x80B3D7, kit_cycles(kW16, kW16, {0xA9, 0x38, 0xE5, 0x38, 0xED, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x01F8);                                    // $80:B3D7  LDA #$01F8
    kit_sec(cpu);                                                        // $80:B3DA  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B3D7, 0xDF))); // $80:B3DB  SBC $DF
    kit_sec(cpu);                                                        // $80:B3DD  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:B3DE  SBC $0895
    if (kit_branch(cpu, 0x80B3D7, !cpu->flag_n)) goto block_B42D;        // $80:B3E1  BPL $B42D

    KIT_BLOCK(0x80B3E3, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xC9, 0x90}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:B3E3  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:B3E6  INC A
    kit_cmp16<kFlagC>(cpu, 0x00C0);                                      // $80:B3E7  CMP #$00C0
    if (kit_branch(cpu, 0x80B3E3, !cpu->flag_c)) goto block_B3EF;        // $80:B3EA  BCC $B3EF

    KIT_BLOCK(0x80B3EC, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x00C0);                                    // $80:B3EC  LDA #$00C0

block_B3EF:
    KIT_BLOCK(0x80B3EF, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x18, 0x65, 0x18, 0x69, 0x85, 0xA5, 0x29, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B3EF, 0x4C), cpu->a);                // $80:B3EF  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B3F1  ASL A
    kit_clc(cpu);                                                        // $80:B3F2  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B3EF, 0x4C))); // $80:B3F3  ADC $4C
    kit_clc(cpu);                                                        // $80:B3F5  CLC
    kit_adc16<kNoFlags>(cpu, 0x0200);                                    // $80:B3F6  ADC #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B3EF, 0x4E), cpu->a);                // $80:B3F9  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B3EF, 0x28))); // $80:B3FB  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:B3FD  AND #$0001
    if (kit_branch(cpu, 0x80B3EF, cpu->flag_z)) goto block_B40A;         // $80:B400  BEQ $B40A

    KIT_BLOCK(0x80B402, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B402, 0x4E))); // $80:B402  LDA $4E
    kit_clc(cpu);                                                        // $80:B404  CLC
    kit_adc16<kNoFlags>(cpu, 0x0300);                                    // $80:B405  ADC #$0300
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B402, 0x4E), cpu->a);                // $80:B408  STA $4E

block_B40A:
    KIT_BLOCK(0x80B40A, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xA5, 0x29, 0x0A, 0x18, 0x65, 0x85, 0x0A, 0x0A, 0x18, 0x65, 0x69, 0x8D, 0x69, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B40A, 0x4E))); // $80:B40A  LDA $4E
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:B40C  STA $4312
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B40A, 0x28))); // $80:B40F  LDA $28
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $80:B411  AND #$0001
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B414  ASL A
    kit_clc(cpu);                                                        // $80:B415  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B40A, 0x4C))); // $80:B416  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B40A, 0x4C), cpu->a);                // $80:B418  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B41A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B41B  ASL A
    kit_clc(cpu);                                                        // $80:B41C  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B40A, 0x4C))); // $80:B41D  ADC $4C
    kit_adc16<kFlagC>(cpu, 0x2000);                                      // $80:B41F  ADC #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->a);                         // $80:B422  STA $4322
    kit_adc16(cpu, 0x0402);                                              // $80:B425  ADC #$0402
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->a);                         // $80:B428  STA $4332
    goto block_B478_m16;                                                 // $80:B42B  BRA $B478

block_B42D:
    KIT_BLOCK(0x80B42D, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x29, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B42D, 0x4E), cpu->a);                // $80:B42D  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B42D, 0x28))); // $80:B42F  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:B431  AND #$0001
    if (kit_branch(cpu, 0x80B42D, cpu->flag_z)) goto block_B43B;         // $80:B434  BEQ $B43B

    KIT_BLOCK(0x80B436, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0500);                                              // $80:B436  LDA #$0500
    goto block_B43E;                                                     // $80:B439  BRA $B43E

block_B43B:
    KIT_BLOCK(0x80B43B, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:B43B  LDA #$0200

block_B43E:
    KIT_BLOCK(0x80B43E, kit_cycles(kW16, kW16, {0x8D, 0xA5, 0xE2}) + kit_cycles(kW8, kW16, {0x1A, 0x8F, 0x8F, 0x8F, 0x8F, 0xA5, 0x89, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:B43E  STA $4312
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B43E, 0x4E)));        // $80:B441  LDA $4E
    kit_sep(cpu, 0x20);                                                  // $80:B443  SEP #$20
    kit_inc_a8<kNoFlags>(cpu);                                           // $80:B445  INC A
    kit_wr8(cpu, kit_long(cpu, 0x7F0200), cpu->a);                       // $80:B446  STA $7F:0200
    kit_wr8(cpu, kit_long(cpu, 0x7F0500), cpu->a);                       // $80:B44A  STA $7F:0500
    kit_wr8(cpu, kit_long(cpu, 0x7E2000), cpu->a);                       // $80:B44E  STA $7E:2000
    kit_wr8(cpu, kit_long(cpu, 0x7E2402), cpu->a);                       // $80:B452  STA $7E:2402
    kit_lda8<kFlagN>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80B43E, 0x28)));  // $80:B456  LDA $28
    kit_bit_imm8(cpu, 0x01);                                             // $80:B458  BIT #$01
    if (kit_branch(cpu, 0x80B43E, cpu->flag_z)) goto block_B478_m8;      // $80:B45A  BEQ $B478

    KIT_BLOCK(0x80B45C, kit_cycles(kW8, kW16, {0xAF, 0x1A, 0x1A, 0x8F, 0x8F, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long(cpu, 0x7E2000)));      // $80:B45C  LDA $7E:2000
    kit_inc_a8<kNoFlags>(cpu);                                           // $80:B460  INC A
    kit_inc_a8(cpu);                                                     // $80:B461  INC A
    kit_wr8(cpu, kit_long(cpu, 0x7E2000), cpu->a);                       // $80:B462  STA $7E:2000
    kit_wr8(cpu, kit_long(cpu, 0x7E2402), cpu->a);                       // $80:B466  STA $7E:2402
    kit_rep(cpu, 0x20);                                                  // $80:B46A  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x2000);                                    // $80:B46C  LDA #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->a);                         // $80:B46F  STA $4322
    kit_lda16(cpu, 0x2402);                                              // $80:B472  LDA #$2402
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->a);                         // $80:B475  STA $4332

block_B478_m16:
    KIT_BLOCK(0x80B478, kit_cycles(kW16, kW16, {0xC2}));
    kit_rep(cpu, 0x20);                                                  // $80:B478  REP #$20
    goto block_B47A;

block_B478_m8:
    KIT_BLOCK(0x80B478, kit_cycles(kW8, kW16, {0xC2}));
    kit_rep(cpu, 0x20);                                                  // $80:B478  REP #$20

block_B47A:
    KIT_BLOCK(0x80B47A, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x65, 0x18, 0x69, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:B47A  LDA $0895
    kit_clc(cpu);                                                        // $80:B47D  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B47A, 0xDF))); // $80:B47E  ADC $DF
    kit_clc(cpu);                                                        // $80:B480  CLC
    kit_adc16(cpu, 0x0014);                                              // $80:B481  ADC #$0014
    kit_sep(cpu, 0x20);                                                  // $80:B484  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:B486  STA $2112
    kit_xba(cpu);                                                        // $80:B489  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:B48A  STA $2112
    kit_rep(cpu, 0x20);                                                  // $80:B48D  REP #$20
    KIT_RTS(0x80B48F);                                                   // $80:B48F  RTS
}
