// Water-line colour gradient of a level's VBlank: CGRAM colours 0-15 all
// become one colour ($0060, or $0002 with bit 9 of GameStateFlags set, which
// also selects colour set 1, offset X = $0808). With the raster anchor
// outside the window (screen x -64..319) TM/TS = $1300 and the routine
// returns. Otherwise TM/TS = $1304, and from the water line's screen row
// d = $01F8 - RasterAnchorY - camera y it places channel 1 (A1T1) and the
// colour tables of the set (A1T2/A1T3 = $2000/$2402 + X + 5(n + 2p) with
// the line n = min(-d, 192) rows above the top), or writes the first line
// count of all six tables ((d + 1) mod 256, the colour tables' (d + 3) on
// odd frames, which also reset A1T2/A1T3 to the set's start). Finally
// BG3VOFS = camera y + RasterAnchorY + $14.
// Bytes reconstructed from the routine's steps; its seventeen block
// addresses and the RTSs at $80:B29B and $80:B374 fix the instruction
// lengths.
// The REP #$20 at $80:B35D is reached with an 8-bit accumulator from $80:B333
// and with a 16-bit one from $80:B2FC and $80:B35A: the body has a copy of
// its block for each width, and both copies join at $80:B35F.
//
// free bytes: $80:B331 BIT #$01 as the steps name it (mnemonic)
// free bytes: $80:B286 $DD direct page, not absolute $00DD (shortest)
// free bytes: $80:B2A6 $80:B363 $DF direct page, not absolute $00DF (shortest)
// free bytes: $80:B2BA $80:B2BE $80:B2E1 $80:B2E3 $80:B2E8 $80:B2EA $4C direct page, not absolute $004C (shortest)
// free bytes: $80:B2EE $4C direct page, not absolute $004C (shortest)
// free bytes: $80:B2C0 $80:B2C9 $80:B2CF $80:B2D1 $80:B2FE $80:B312 $4E direct page, not absolute $004E (shortest)
// free bytes: $80:B2C2 $80:B2DA $80:B300 $80:B32F $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:B2FC $80:B30A BRA, not JMP (shortest)
// stated at: $80:B214 block
// stated at: $80:B21A block
// stated at: $80:B295 block
// stated at: $80:B29B RTS
// stated at: $80:B29C block
// stated at: $80:B2AE block
// stated at: $80:B2B7 block
// stated at: $80:B2BA block
// stated at: $80:B2C9 block
// stated at: $80:B2D1 block
// stated at: $80:B2FE block
// stated at: $80:B307 block
// stated at: $80:B30C block
// stated at: $80:B30F block
// stated at: $80:B335 block
// stated at: $80:B35D REP
// stated at: $80:B35F block
// stated at: $80:B374 RTS
//
// precision: reconstructed
//
//   $80:B206  A0 60 00     LDY #$0060
//   $80:B209  A2 00 00     LDX #$0000
//   $80:B20C  AD 79 05     LDA $0579
//   $80:B20F  29 00 02     AND #$0200
//   $80:B212  F0 06        BEQ $B21A
//   $80:B214  A0 02 00     LDY #$0002
//   $80:B217  A2 08 08     LDX #$0808
//   $80:B21A  98           TYA
//   $80:B21B  DA           PHX
//   $80:B21C  E2 30        SEP #$30
//   $80:B21E  9C 21 21     STZ $2121
//   $80:B221  8D 22 21     STA $2122
//   $80:B224  AA           TAX
//   $80:B225  EB           XBA
//   $80:B226  8D 22 21     STA $2122
//   $80:B229  8E 22 21     STX $2122
//   $80:B22C  8D 22 21     STA $2122
//   $80:B22F  8E 22 21     STX $2122
//   $80:B232  8D 22 21     STA $2122
//   $80:B235  8E 22 21     STX $2122
//   $80:B238  8D 22 21     STA $2122
//   $80:B23B  8E 22 21     STX $2122
//   $80:B23E  8D 22 21     STA $2122
//   $80:B241  8E 22 21     STX $2122
//   $80:B244  8D 22 21     STA $2122
//   $80:B247  8E 22 21     STX $2122
//   $80:B24A  8D 22 21     STA $2122
//   $80:B24D  8E 22 21     STX $2122
//   $80:B250  8D 22 21     STA $2122
//   $80:B253  8E 22 21     STX $2122
//   $80:B256  8D 22 21     STA $2122
//   $80:B259  8E 22 21     STX $2122
//   $80:B25C  8D 22 21     STA $2122
//   $80:B25F  8E 22 21     STX $2122
//   $80:B262  8D 22 21     STA $2122
//   $80:B265  8E 22 21     STX $2122
//   $80:B268  8D 22 21     STA $2122
//   $80:B26B  8E 22 21     STX $2122
//   $80:B26E  8D 22 21     STA $2122
//   $80:B271  8E 22 21     STX $2122
//   $80:B274  8D 22 21     STA $2122
//   $80:B277  8E 22 21     STX $2122
//   $80:B27A  8D 22 21     STA $2122
//   $80:B27D  8E 22 21     STX $2122
//   $80:B280  8D 22 21     STA $2122
//   $80:B283  C2 30        REP #$30
//   $80:B285  FA           PLX
//   $80:B286  A5 DD        LDA $DD
//   $80:B288  38           SEC
//   $80:B289  ED 8B 08     SBC $088B
//   $80:B28C  18           CLC
//   $80:B28D  69 40 00     ADC #$0040
//   $80:B290  C9 80 01     CMP #$0180
//   $80:B293  90 07        BCC $B29C
//   $80:B295  A9 00 13     LDA #$1300
//   $80:B298  8D 2C 21     STA $212C
//   $80:B29B  60           RTS
//   $80:B29C  A9 04 13     LDA #$1304
//   $80:B29F  8D 2C 21     STA $212C
//   $80:B2A2  A9 F8 01     LDA #$01F8
//   $80:B2A5  38           SEC
//   $80:B2A6  E5 DF        SBC $DF
//   $80:B2A8  38           SEC
//   $80:B2A9  ED 95 08     SBC $0895
//   $80:B2AC  10 50        BPL $B2FE
//   $80:B2AE  49 FF FF     EOR #$FFFF
//   $80:B2B1  1A           INC A
//   $80:B2B2  C9 C0 00     CMP #$00C0
//   $80:B2B5  90 03        BCC $B2BA
//   $80:B2B7  A9 C0 00     LDA #$00C0
//   $80:B2BA  85 4C        STA $4C
//   $80:B2BC  0A           ASL A
//   $80:B2BD  18           CLC
//   $80:B2BE  65 4C        ADC $4C
//   $80:B2C0  85 4E        STA $4E
//   $80:B2C2  A5 28        LDA $28
//   $80:B2C4  29 01 00     AND #$0001
//   $80:B2C7  F0 08        BEQ $B2D1
//   $80:B2C9  A5 4E        LDA $4E
//   $80:B2CB  18           CLC
//   $80:B2CC  69 00 03     ADC #$0300
//   $80:B2CF  85 4E        STA $4E
//   $80:B2D1  A5 4E        LDA $4E
//   $80:B2D3  18           CLC
//   $80:B2D4  69 00 02     ADC #$0200
//   $80:B2D7  8D 12 43     STA $4312
//   $80:B2DA  A5 28        LDA $28
//   $80:B2DC  29 01 00     AND #$0001
//   $80:B2DF  0A           ASL A
//   $80:B2E0  18           CLC
//   $80:B2E1  65 4C        ADC $4C
//   $80:B2E3  85 4C        STA $4C
//   $80:B2E5  0A           ASL A
//   $80:B2E6  0A           ASL A
//   $80:B2E7  18           CLC
//   $80:B2E8  65 4C        ADC $4C
//   $80:B2EA  85 4C        STA $4C
//   $80:B2EC  8A           TXA
//   $80:B2ED  18           CLC
//   $80:B2EE  65 4C        ADC $4C
//   $80:B2F0  69 00 20     ADC #$2000
//   $80:B2F3  8D 22 43     STA $4322
//   $80:B2F6  69 02 04     ADC #$0402
//   $80:B2F9  8D 32 43     STA $4332
//   $80:B2FC  80 5F        BRA $B35D
//   $80:B2FE  85 4E        STA $4E
//   $80:B300  A5 28        LDA $28
//   $80:B302  29 01 00     AND #$0001
//   $80:B305  F0 05        BEQ $B30C
//   $80:B307  A9 00 05     LDA #$0500
//   $80:B30A  80 03        BRA $B30F
//   $80:B30C  A9 00 02     LDA #$0200
//   $80:B30F  8D 12 43     STA $4312
//   $80:B312  A5 4E        LDA $4E
//   $80:B314  E2 20        SEP #$20
//   $80:B316  1A           INC A
//   $80:B317  8F 00 02 7F  STA $7F:0200
//   $80:B31B  8F 00 05 7F  STA $7F:0500
//   $80:B31F  8F 00 20 7E  STA $7E:2000
//   $80:B323  8F 02 24 7E  STA $7E:2402
//   $80:B327  8F 08 28 7E  STA $7E:2808
//   $80:B32B  8F 0A 2C 7E  STA $7E:2C0A
//   $80:B32F  A5 28        LDA $28
//   $80:B331  89 01        BIT #$01
//   $80:B333  F0 28        BEQ $B35D
//   $80:B335  AF 00 20 7E  LDA $7E:2000
//   $80:B339  1A           INC A
//   $80:B33A  1A           INC A
//   $80:B33B  8F 00 20 7E  STA $7E:2000
//   $80:B33F  8F 02 24 7E  STA $7E:2402
//   $80:B343  8F 08 28 7E  STA $7E:2808
//   $80:B347  8F 0A 2C 7E  STA $7E:2C0A
//   $80:B34B  C2 20        REP #$20
//   $80:B34D  8A           TXA
//   $80:B34E  18           CLC
//   $80:B34F  69 00 20     ADC #$2000
//   $80:B352  8D 22 43     STA $4322
//   $80:B355  8A           TXA
//   $80:B356  18           CLC
//   $80:B357  69 02 24     ADC #$2402
//   $80:B35A  8D 32 43     STA $4332
//   $80:B35D  C2 20        REP #$20
//   $80:B35F  AD 95 08     LDA $0895
//   $80:B362  18           CLC
//   $80:B363  65 DF        ADC $DF
//   $80:B365  18           CLC
//   $80:B366  69 14 00     ADC #$0014
//   $80:B369  E2 20        SEP #$20
//   $80:B36B  8D 12 21     STA $2112
//   $80:B36E  EB           XBA
//   $80:B36F  8D 12 21     STA $2112
//   $80:B372  C2 20        REP #$20
//   $80:B374  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int HDMA_SetupWaterlineGradient_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("HDMA_SetupWaterlineGradient_M0X0", 0x80B206);

    KIT_BLOCK(0x80B206, kit_cycles(kW16, kW16, {0xA0, 0xA2, 0xAD, 0x29, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0060);                                    // $80:B206  LDY #$0060
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:B209  LDX #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:B20C  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0200);                                      // $80:B20F  AND #$0200
    if (kit_branch(cpu, 0x80B206, cpu->flag_z)) goto block_B21A;         // $80:B212  BEQ $B21A

    KIT_BLOCK(0x80B214, kit_cycles(kW16, kW16, {0xA0, 0xA2}));
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $80:B214  LDY #$0002
    kit_ldx16<kNoFlags>(cpu, 0x0808);                                    // $80:B217  LDX #$0808

block_B21A:
    KIT_BLOCK(0x80B21A, kit_cycles(kW16, kW16, {0x98, 0xDA, 0xE2}) + kit_cycles(kW8, kW8, {0x9C, 0x8D, 0xAA, 0xEB, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0x8E, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xFA, 0xA5, 0x38, 0xED, 0x18, 0x69, 0xC9, 0x90}));
    kit_tya16(cpu);                                                      // $80:B21A  TYA
    kit_phx16(cpu);                                                      // $80:B21B  PHX
    kit_sep(cpu, 0x30);                                                  // $80:B21C  SEP #$30
    kit_wr8(cpu, kit_abs(cpu, 0x2121), 0);                               // $80:B21E  STZ $2121
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B221  STA $2122
    kit_tax8<kNoFlags>(cpu);                                             // $80:B224  TAX
    kit_xba(cpu);                                                        // $80:B225  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B226  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B229  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B22C  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B22F  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B232  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B235  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B238  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B23B  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B23E  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B241  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B244  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B247  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B24A  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B24D  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B250  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B253  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B256  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B259  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B25C  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B25F  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B262  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B265  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B268  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B26B  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B26E  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B271  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B274  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B277  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B27A  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->x);                          // $80:B27D  STX $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B280  STA $2122
    kit_rep(cpu, 0x30);                                                  // $80:B283  REP #$30
    kit_plx16<kNoFlags>(cpu);                                            // $80:B285  PLX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B21A, 0xDD))); // $80:B286  LDA $DD
    kit_sec(cpu);                                                        // $80:B288  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:B289  SBC $088B
    kit_clc(cpu);                                                        // $80:B28C  CLC
    kit_adc16<kFlagV>(cpu, 0x0040);                                      // $80:B28D  ADC #$0040
    kit_cmp16<kFlagC>(cpu, 0x0180);                                      // $80:B290  CMP #$0180
    if (kit_branch(cpu, 0x80B21A, !cpu->flag_c)) goto block_B29C;        // $80:B293  BCC $B29C

    KIT_BLOCK(0x80B295, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x1300);                                              // $80:B295  LDA #$1300
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:B298  STA $212C
    KIT_RTS(0x80B29B);                                                   // $80:B29B  RTS

block_B29C:
    KIT_BLOCK(0x80B29C, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x38, 0xE5, 0x38, 0xED, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x1304);                                    // $80:B29C  LDA #$1304
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:B29F  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x01F8);                                    // $80:B2A2  LDA #$01F8
    kit_sec(cpu);                                                        // $80:B2A5  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B29C, 0xDF))); // $80:B2A6  SBC $DF
    kit_sec(cpu);                                                        // $80:B2A8  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:B2A9  SBC $0895
    if (kit_branch(cpu, 0x80B29C, !cpu->flag_n)) goto block_B2FE;        // $80:B2AC  BPL $B2FE

    KIT_BLOCK(0x80B2AE, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xC9, 0x90}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:B2AE  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:B2B1  INC A
    kit_cmp16<kFlagC>(cpu, 0x00C0);                                      // $80:B2B2  CMP #$00C0
    if (kit_branch(cpu, 0x80B2AE, !cpu->flag_c)) goto block_B2BA;        // $80:B2B5  BCC $B2BA

    KIT_BLOCK(0x80B2B7, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x00C0);                                    // $80:B2B7  LDA #$00C0

block_B2BA:
    KIT_BLOCK(0x80B2BA, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x18, 0x65, 0x85, 0xA5, 0x29, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B2BA, 0x4C), cpu->a);                // $80:B2BA  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B2BC  ASL A
    kit_clc(cpu);                                                        // $80:B2BD  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B2BA, 0x4C))); // $80:B2BE  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B2BA, 0x4E), cpu->a);                // $80:B2C0  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B2BA, 0x28))); // $80:B2C2  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:B2C4  AND #$0001
    if (kit_branch(cpu, 0x80B2BA, cpu->flag_z)) goto block_B2D1;         // $80:B2C7  BEQ $B2D1

    KIT_BLOCK(0x80B2C9, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B2C9, 0x4E))); // $80:B2C9  LDA $4E
    kit_clc(cpu);                                                        // $80:B2CB  CLC
    kit_adc16<kNoFlags>(cpu, 0x0300);                                    // $80:B2CC  ADC #$0300
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B2C9, 0x4E), cpu->a);                // $80:B2CF  STA $4E

block_B2D1:
    KIT_BLOCK(0x80B2D1, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x8D, 0xA5, 0x29, 0x0A, 0x18, 0x65, 0x85, 0x0A, 0x0A, 0x18, 0x65, 0x85, 0x8A, 0x18, 0x65, 0x69, 0x8D, 0x69, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B2D1, 0x4E))); // $80:B2D1  LDA $4E
    kit_clc(cpu);                                                        // $80:B2D3  CLC
    kit_adc16<kNoFlags>(cpu, 0x0200);                                    // $80:B2D4  ADC #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:B2D7  STA $4312
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B2D1, 0x28))); // $80:B2DA  LDA $28
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $80:B2DC  AND #$0001
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B2DF  ASL A
    kit_clc(cpu);                                                        // $80:B2E0  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B2D1, 0x4C))); // $80:B2E1  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B2D1, 0x4C), cpu->a);                // $80:B2E3  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B2E5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B2E6  ASL A
    kit_clc(cpu);                                                        // $80:B2E7  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B2D1, 0x4C))); // $80:B2E8  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B2D1, 0x4C), cpu->a);                // $80:B2EA  STA $4C
    kit_txa16<kNoFlags>(cpu);                                            // $80:B2EC  TXA
    kit_clc(cpu);                                                        // $80:B2ED  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B2D1, 0x4C))); // $80:B2EE  ADC $4C
    kit_adc16<kFlagC>(cpu, 0x2000);                                      // $80:B2F0  ADC #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->a);                         // $80:B2F3  STA $4322
    kit_adc16(cpu, 0x0402);                                              // $80:B2F6  ADC #$0402
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->a);                         // $80:B2F9  STA $4332
    goto block_B35D_m16;                                                 // $80:B2FC  BRA $B35D

block_B2FE:
    KIT_BLOCK(0x80B2FE, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x29, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B2FE, 0x4E), cpu->a);                // $80:B2FE  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B2FE, 0x28))); // $80:B300  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:B302  AND #$0001
    if (kit_branch(cpu, 0x80B2FE, cpu->flag_z)) goto block_B30C;         // $80:B305  BEQ $B30C

    KIT_BLOCK(0x80B307, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0500);                                              // $80:B307  LDA #$0500
    goto block_B30F;                                                     // $80:B30A  BRA $B30F

block_B30C:
    KIT_BLOCK(0x80B30C, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:B30C  LDA #$0200

block_B30F:
    KIT_BLOCK(0x80B30F, kit_cycles(kW16, kW16, {0x8D, 0xA5, 0xE2}) + kit_cycles(kW8, kW16, {0x1A, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0xA5, 0x89, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:B30F  STA $4312
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B30F, 0x4E)));        // $80:B312  LDA $4E
    kit_sep(cpu, 0x20);                                                  // $80:B314  SEP #$20
    kit_inc_a8<kNoFlags>(cpu);                                           // $80:B316  INC A
    kit_wr8(cpu, kit_long(cpu, 0x7F0200), cpu->a);                       // $80:B317  STA $7F:0200
    kit_wr8(cpu, kit_long(cpu, 0x7F0500), cpu->a);                       // $80:B31B  STA $7F:0500
    kit_wr8(cpu, kit_long(cpu, 0x7E2000), cpu->a);                       // $80:B31F  STA $7E:2000
    kit_wr8(cpu, kit_long(cpu, 0x7E2402), cpu->a);                       // $80:B323  STA $7E:2402
    kit_wr8(cpu, kit_long(cpu, 0x7E2808), cpu->a);                       // $80:B327  STA $7E:2808
    kit_wr8(cpu, kit_long(cpu, 0x7E2C0A), cpu->a);                       // $80:B32B  STA $7E:2C0A
    kit_lda8<kFlagN>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80B30F, 0x28)));  // $80:B32F  LDA $28
    kit_bit_imm8(cpu, 0x01);                                             // $80:B331  BIT #$01
    if (kit_branch(cpu, 0x80B30F, cpu->flag_z)) goto block_B35D_m8;      // $80:B333  BEQ $B35D

    KIT_BLOCK(0x80B335, kit_cycles(kW8, kW16, {0xAF, 0x1A, 0x1A, 0x8F, 0x8F, 0x8F, 0x8F, 0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x18, 0x69, 0x8D, 0x8A, 0x18, 0x69, 0x8D}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long(cpu, 0x7E2000)));      // $80:B335  LDA $7E:2000
    kit_inc_a8<kNoFlags>(cpu);                                           // $80:B339  INC A
    kit_inc_a8(cpu);                                                     // $80:B33A  INC A
    kit_wr8(cpu, kit_long(cpu, 0x7E2000), cpu->a);                       // $80:B33B  STA $7E:2000
    kit_wr8(cpu, kit_long(cpu, 0x7E2402), cpu->a);                       // $80:B33F  STA $7E:2402
    kit_wr8(cpu, kit_long(cpu, 0x7E2808), cpu->a);                       // $80:B343  STA $7E:2808
    kit_wr8(cpu, kit_long(cpu, 0x7E2C0A), cpu->a);                       // $80:B347  STA $7E:2C0A
    kit_rep(cpu, 0x20);                                                  // $80:B34B  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $80:B34D  TXA
    kit_clc(cpu);                                                        // $80:B34E  CLC
    kit_adc16<kNoFlags>(cpu, 0x2000);                                    // $80:B34F  ADC #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->a);                         // $80:B352  STA $4322
    kit_txa16<kNoFlags>(cpu);                                            // $80:B355  TXA
    kit_clc(cpu);                                                        // $80:B356  CLC
    kit_adc16(cpu, 0x2402);                                              // $80:B357  ADC #$2402
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->a);                         // $80:B35A  STA $4332

block_B35D_m16:
    KIT_BLOCK(0x80B35D, kit_cycles(kW16, kW16, {0xC2}));
    kit_rep(cpu, 0x20);                                                  // $80:B35D  REP #$20
    goto block_B35F;

block_B35D_m8:
    KIT_BLOCK(0x80B35D, kit_cycles(kW8, kW16, {0xC2}));
    kit_rep(cpu, 0x20);                                                  // $80:B35D  REP #$20

block_B35F:
    KIT_BLOCK(0x80B35F, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x65, 0x18, 0x69, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:B35F  LDA $0895
    kit_clc(cpu);                                                        // $80:B362  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B35F, 0xDF))); // $80:B363  ADC $DF
    kit_clc(cpu);                                                        // $80:B365  CLC
    kit_adc16(cpu, 0x0014);                                              // $80:B366  ADC #$0014
    kit_sep(cpu, 0x20);                                                  // $80:B369  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:B36B  STA $2112
    kit_xba(cpu);                                                        // $80:B36E  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:B36F  STA $2112
    kit_rep(cpu, 0x20);                                                  // $80:B372  REP #$20
    KIT_RTS(0x80B374);                                                   // $80:B374  RTS
}
