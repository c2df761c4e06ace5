// The BG3 wave of the two wave display handlers: clears FadeState $1DF3
// and $1DF1, programs HDMA channel 2 (BG3VOFS twice, from $7F:1C28), builds
// the 288 one-line entries of the offset table there (magnitude floor(9w/512)
// of the wave byte w at $80:8BA8 + p, p running 0, 8, ... 56, 63, 55, ... 7
// over each half period, negative in the second half of every 32 lines), then
// prepares the palette fade (CODE_80AA42). Leaves dp $4E = $0360.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths. The order of the byte mask and the byte exchange that
// form w x 256 (AND #$00FF, then XBA) is our choice.
//
// free bytes: $B9:8B1E BIT #$0040 for the bit test: A is read again (mnemonic)
// free bytes: $B9:8B44 AND #$0080 for the bit test: A is loaded again before it is read (mnemonic)
// free bytes: $B9:8B18 $B9:8B51 $B9:8B69 $4E direct page, not absolute $004E (shortest)
// free bytes: $B9:8B30 $B9:8B36 $B9:8B41 $B9:8B49 $B9:8B4F $B9:8B5A $4C direct page, not absolute $004C (shortest)
// stated at: $B9:8B18 block
// stated at: $B9:8B23 block
// stated at: $B9:8B26 block
// stated at: $B9:8B49 block
// stated at: $B9:8B51 block
// stated at: $B9:8B70 JSL CODE_80AA42
// stated at: $B9:8B74 RTS
//
// precision: reconstructed
//
//   $B9:8AF4  9C F3 1D     STZ $1DF3
//   $B9:8AF7  9C F1 1D     STZ $1DF1
//   $B9:8AFA  E2 20        SEP #$20
//   $B9:8AFC  A2 02 12     LDX #$1202
//   $B9:8AFF  8E 20 43     STX $4320
//   $B9:8B02  A2 28 1C     LDX #$1C28
//   $B9:8B05  8E 22 43     STX $4322
//   $B9:8B08  A9 7F        LDA #$7F
//   $B9:8B0A  8D 24 43     STA $4324
//   $B9:8B0D  9C 27 43     STZ $4327
//   $B9:8B10  C2 20        REP #$20
//   $B9:8B12  A2 00 00     LDX #$0000
//   $B9:8B15  A0 00 00     LDY #$0000
//   $B9:8B18  86 4E        STX $4E
//   $B9:8B1A  98           TYA
//   $B9:8B1B  29 7F 00     AND #$007F
//   $B9:8B1E  89 40 00     BIT #$0040
//   $B9:8B21  F0 03        BEQ $8B26
//   $B9:8B23  49 7F 00     EOR #$007F
//   $B9:8B26  AA           TAX
//   $B9:8B27  BF A8 8B 80  LDA $80:8BA8,X
//   $B9:8B2B  29 FF 00     AND #$00FF
//   $B9:8B2E  EB           XBA
//   $B9:8B2F  4A           LSR A
//   $B9:8B30  85 4C        STA $4C
//   $B9:8B32  4A           LSR A
//   $B9:8B33  4A           LSR A
//   $B9:8B34  4A           LSR A
//   $B9:8B35  18           CLC
//   $B9:8B36  65 4C        ADC $4C
//   $B9:8B38  4A           LSR A
//   $B9:8B39  4A           LSR A
//   $B9:8B3A  4A           LSR A
//   $B9:8B3B  4A           LSR A
//   $B9:8B3C  4A           LSR A
//   $B9:8B3D  EB           XBA
//   $B9:8B3E  29 FF 00     AND #$00FF
//   $B9:8B41  85 4C        STA $4C
//   $B9:8B43  98           TYA
//   $B9:8B44  29 80 00     AND #$0080
//   $B9:8B47  F0 08        BEQ $8B51
//   $B9:8B49  A5 4C        LDA $4C
//   $B9:8B4B  49 FF FF     EOR #$FFFF
//   $B9:8B4E  1A           INC A
//   $B9:8B4F  85 4C        STA $4C
//   $B9:8B51  A6 4E        LDX $4E
//   $B9:8B53  A9 01 00     LDA #$0001
//   $B9:8B56  9F 28 1C 7F  STA $7F:1C28,X
//   $B9:8B5A  A5 4C        LDA $4C
//   $B9:8B5C  9F 29 1C 7F  STA $7F:1C29,X
//   $B9:8B60  98           TYA
//   $B9:8B61  18           CLC
//   $B9:8B62  69 08 00     ADC #$0008
//   $B9:8B65  A8           TAY
//   $B9:8B66  E8           INX
//   $B9:8B67  E8           INX
//   $B9:8B68  E8           INX
//   $B9:8B69  86 4E        STX $4E
//   $B9:8B6B  E0 60 03     CPX #$0360
//   $B9:8B6E  D0 A8        BNE $8B18
//   $B9:8B70  22 42 AA 80  JSL $80:AA42
//   $B9:8B74  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98AF4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98AF4_M0X0", 0xB98AF4);

    KIT_BLOCK(0xB98AF4, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA2, 0xA0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), 0);                              // $B9:8AF4  STZ $1DF3
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), 0);                              // $B9:8AF7  STZ $1DF1
    kit_sep(cpu, 0x20);                                                  // $B9:8AFA  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x1202);                                    // $B9:8AFC  LDX #$1202
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                         // $B9:8AFF  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x1C28);                                    // $B9:8B02  LDX #$1C28
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                         // $B9:8B05  STX $4322
    kit_lda8(cpu, 0x7F);                                                 // $B9:8B08  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4324), cpu->a);                          // $B9:8B0A  STA $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                               // $B9:8B0D  STZ $4327
    kit_rep(cpu, 0x20);                                                  // $B9:8B10  REP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B9:8B12  LDX #$0000
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $B9:8B15  LDY #$0000

block_8B18:
    KIT_BLOCK(0xB98B18, kit_cycles(kW16, kW16, {0x86, 0x98, 0x29, 0x89, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98B18, 0x4E), cpu->x);                // $B9:8B18  STX $4E
    kit_tya16<kNoFlags>(cpu);                                            // $B9:8B1A  TYA
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $B9:8B1B  AND #$007F
    kit_bit_imm16(cpu, 0x0040);                                          // $B9:8B1E  BIT #$0040
    if (kit_branch(cpu, 0xB98B18, cpu->flag_z)) goto block_8B26;         // $B9:8B21  BEQ $8B26

    KIT_BLOCK(0xB98B23, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $B9:8B23  EOR #$007F

block_8B26:
    KIT_BLOCK(0xB98B26, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0xEB, 0x4A, 0x85, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0xEB, 0x29, 0x85, 0x98, 0x29, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $B9:8B26  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x808BA8)));  // $B9:8B27  LDA $80:8BA8,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B9:8B2B  AND #$00FF
    kit_xba<kNoFlags>(cpu);                                              // $B9:8B2E  XBA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:8B2F  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98B26, 0x4C), cpu->a);                // $B9:8B30  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:8B32  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:8B33  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:8B34  LSR A
    kit_clc(cpu);                                                        // $B9:8B35  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB98B26, 0x4C))); // $B9:8B36  ADC $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:8B38  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:8B39  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:8B3A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:8B3B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:8B3C  LSR A
    kit_xba<kNoFlags>(cpu);                                              // $B9:8B3D  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B9:8B3E  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98B26, 0x4C), cpu->a);                // $B9:8B41  STA $4C
    kit_tya16<kNoFlags>(cpu);                                            // $B9:8B43  TYA
    kit_and16<kFlagZ>(cpu, 0x0080);                                      // $B9:8B44  AND #$0080
    if (kit_branch(cpu, 0xB98B26, cpu->flag_z)) goto block_8B51;         // $B9:8B47  BEQ $8B51

    KIT_BLOCK(0xB98B49, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB98B49, 0x4C))); // $B9:8B49  LDA $4C
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B9:8B4B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B9:8B4E  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98B49, 0x4C), cpu->a);                // $B9:8B4F  STA $4C

block_8B51:
    KIT_BLOCK(0xB98B51, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9F, 0xA5, 0x9F, 0x98, 0x18, 0x69, 0xA8, 0xE8, 0xE8, 0xE8, 0x86, 0xE0, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB98B51, 0x4E))); // $B9:8B51  LDX $4E
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B9:8B53  LDA #$0001
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C28), cpu->a);                    // $B9:8B56  STA $7F:1C28,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB98B51, 0x4C))); // $B9:8B5A  LDA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C29), cpu->a);                    // $B9:8B5C  STA $7F:1C29,X
    kit_tya16<kNoFlags>(cpu);                                            // $B9:8B60  TYA
    kit_clc(cpu);                                                        // $B9:8B61  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $B9:8B62  ADC #$0008
    kit_tay16<kNoFlags>(cpu);                                            // $B9:8B65  TAY
    kit_inx16<kNoFlags>(cpu);                                            // $B9:8B66  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B9:8B67  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B9:8B68  INX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98B51, 0x4E), cpu->x);                // $B9:8B69  STX $4E
    kit_cpx16(cpu, 0x0360);                                              // $B9:8B6B  CPX #$0360
    if (kit_branch(cpu, 0xB98B51, !cpu->flag_z)) goto block_8B18;        // $B9:8B6E  BNE $8B18

    KIT_BLOCK(0xB98B70, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80AA42, 0xB98B70);                                 // $B9:8B70  JSL $80:AA42

    KIT_BLOCK(0xB98B74, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB98B74);                                                   // $B9:8B74  RTS
}
