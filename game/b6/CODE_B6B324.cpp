// Sprite palette fade start of the fade state machine: points dp $4C
// at $7F:04A0 and dp $50 at $7F:0D58, sets the data bank to $BC (left so) and
// walks the eight sprite palette slots (Y = 0 to 14): a free slot shifts a
// 0 into dp $76 from the top and moves dp $8C on by $60; a slot in use gets
// one more reference, shifts in a 1 and has Palette_BuildFadeDeltaTable
// (X = palette id - $81CC, dp $8C = 6 + 96n) fill its entries of both
// tables. dp $76, slot 0 in bit 8 and slot 7 in bit 15, is stored to $1E1F.
// dp $8C ends at $0306.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// the JSR at $B6:B35E fix the instruction lengths, the block cycle counts
// the forms: four immediate loads for the two pointers, the count
// incremented through A (no indexed-by-Y increment exists), the SEC of the
// subtraction and the one of the rotation both written.
//
// free bytes: $B6:B324 $B6:B35B $B6:B369 $B6:B370 $76 direct page, not absolute $0076 (shortest)
// free bytes: $B6:B329 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:B32E $4E direct page, not absolute $004E (shortest)
// free bytes: $B6:B333 $50 direct page, not absolute $0050 (shortest)
// free bytes: $B6:B338 $52 direct page, not absolute $0052 (shortest)
// free bytes: $B6:B342 $B6:B372 $B6:B377 $8C direct page, not absolute $008C (shortest)
// free bytes: $B6:B347 $B6:B37B BRA, not JMP (shortest)
// extent: $B6:B324-$B37C, the routine's stated addresses, up to the next label Palette_BuildFadeDeltaTable
// stated at: $B6:B324 block
// stated at: $B6:B349 block
// stated at: $B6:B34E block
// stated at: $B6:B35E JSR Palette_BuildFadeDeltaTable
// stated at: $B6:B361 block
// stated at: $B6:B364 block
// stated at: $B6:B369 block
// stated at: $B6:B36E RTL
// stated at: $B6:B36F block
//
// precision: reconstructed
//
//   $B6:B324  64 76        STZ $76  // cycles 58
//   $B6:B326  A9 A0 04     LDA #$04A0
//   $B6:B329  85 4C        STA $4C
//   $B6:B32B  A9 7F 00     LDA #$007F
//   $B6:B32E  85 4E        STA $4E
//   $B6:B330  A9 58 0D     LDA #$0D58
//   $B6:B333  85 50        STA $50
//   $B6:B335  A9 7F 00     LDA #$007F
//   $B6:B338  85 52        STA $52
//   $B6:B33A  F4 BC BC     PEA $BCBC
//   $B6:B33D  AB           PLB
//   $B6:B33E  AB           PLB
//   $B6:B33F  A9 06 00     LDA #$0006
//   $B6:B342  85 8C        STA $8C
//   $B6:B344  A0 00 00     LDY #$0000
//   $B6:B347  80 1B        BRA $B364
//   $B6:B349  B9 D3 1A     LDA $1AD3,Y  // cycles 7
//   $B6:B34C  F0 21        BEQ $B36F
//   $B6:B34E  38           SEC  // cycles 39
//   $B6:B34F  E9 CC 81     SBC #$81CC
//   $B6:B352  AA           TAX
//   $B6:B353  B9 E3 1A     LDA $1AE3,Y
//   $B6:B356  1A           INC A
//   $B6:B357  99 E3 1A     STA $1AE3,Y
//   $B6:B35A  38           SEC
//   $B6:B35B  66 76        ROR $76
//   $B6:B35D  5A           PHY
//   $B6:B35E  20 7D B3     JSR $B37D
//   $B6:B361  7A           PLY  // cycles 9
//   $B6:B362  C8           INY
//   $B6:B363  C8           INY
//   $B6:B364  C0 10 00     CPY #$0010  // cycles 5
//   $B6:B367  D0 E0        BNE $B349
//   $B6:B369  A5 76        LDA $76  // cycles 15
//   $B6:B36B  8D 1F 1E     STA $1E1F
//   $B6:B36E  6B           RTL
//   $B6:B36F  18           CLC  // cycles 27
//   $B6:B370  66 76        ROR $76
//   $B6:B372  A5 8C        LDA $8C
//   $B6:B374  69 60 00     ADC #$0060
//   $B6:B377  85 8C        STA $8C
//   $B6:B379  C8           INY
//   $B6:B37A  C8           INY
//   $B6:B37B  80 E7        BRA $B364
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6B324_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6B324_M0X0", 0xB6B324);

    KIT_BLOCK(0xB6B324, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x85, 0xF4, 0xAB, 0xAB, 0xA9, 0x85, 0xA0, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B324, 0x76), 0);                     // $B6:B324  STZ $76
    kit_lda16<kNoFlags>(cpu, 0x04A0);                                    // $B6:B326  LDA #$04A0
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B324, 0x4C), cpu->a);                // $B6:B329  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x007F);                                    // $B6:B32B  LDA #$007F
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B324, 0x4E), cpu->a);                // $B6:B32E  STA $4E
    kit_lda16<kNoFlags>(cpu, 0x0D58);                                    // $B6:B330  LDA #$0D58
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B324, 0x50), cpu->a);                // $B6:B333  STA $50
    kit_lda16<kNoFlags>(cpu, 0x007F);                                    // $B6:B335  LDA #$007F
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B324, 0x52), cpu->a);                // $B6:B338  STA $52
    kit_pea(cpu, 0xBCBC);                                                // $B6:B33A  PEA $BCBC
    kit_plb<kNoFlags>(cpu);                                              // $B6:B33D  PLB
    kit_plb<kNoFlags>(cpu);                                              // $B6:B33E  PLB
    kit_lda16<kNoFlags>(cpu, 0x0006);                                    // $B6:B33F  LDA #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B324, 0x8C), cpu->a);                // $B6:B342  STA $8C
    kit_ldy16(cpu, 0x0000);                                              // $B6:B344  LDY #$0000
    goto block_B364;                                                     // $B6:B347  BRA $B364

block_B349:
    KIT_BLOCK(0xB6B349, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B349, 0x1AD3))); // $B6:B349  LDA $1AD3,Y
    if (kit_branch(cpu, 0xB6B349, cpu->flag_z)) goto block_B36F;         // $B6:B34C  BEQ $B36F

    KIT_BLOCK(0xB6B34E, kit_cycles(kW16, kW16, {0x38, 0xE9, 0xAA, 0xB9, 0x1A, 0x99, 0x38, 0x66, 0x5A, 0x20}));
    kit_sec(cpu);                                                        // $B6:B34E  SEC
    kit_sbc16<kFlagV>(cpu, 0x81CC);                                      // $B6:B34F  SBC #$81CC
    kit_tax16<kNoFlags>(cpu);                                            // $B6:B352  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B34E, 0x1AE3))); // $B6:B353  LDA $1AE3,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B356  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1AE3), cpu->a);                       // $B6:B357  STA $1AE3,Y
    kit_sec(cpu);                                                        // $B6:B35A  SEC
    kit_ror16(cpu, kit_dp_c(cpu, 0xB6B34E, 0x76));                       // $B6:B35B  ROR $76
    kit_phy16(cpu);                                                      // $B6:B35D  PHY
    KIT_JSR(lbl::Palette_BuildFadeDeltaTable, 0xB6B35E);                 // $B6:B35E  JSR $B37D

    KIT_BLOCK(0xB6B361, kit_cycles(kW16, kW16, {0x7A, 0xC8, 0xC8}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:B361  PLY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B362  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B363  INY

block_B364:
    KIT_BLOCK(0xB6B364, kit_cycles(kW16, kW16, {0xC0, 0xD0}));
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $B6:B364  CPY #$0010
    if (kit_branch(cpu, 0xB6B364, !cpu->flag_z)) goto block_B349;        // $B6:B367  BNE $B349

    KIT_BLOCK(0xB6B369, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B369, 0x76)));        // $B6:B369  LDA $76
    kit_wr16(cpu, kit_abs(cpu, 0x1E1F), cpu->a);                         // $B6:B36B  STA $1E1F
    KIT_RTL(0xB6B36E);                                                   // $B6:B36E  RTL

block_B36F:
    KIT_BLOCK(0xB6B36F, kit_cycles(kW16, kW16, {0x18, 0x66, 0xA5, 0x69, 0x85, 0xC8, 0xC8, 0x80}));
    kit_clc(cpu);                                                        // $B6:B36F  CLC
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0xB6B36F, 0x76));               // $B6:B370  ROR $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B36F, 0x8C))); // $B6:B372  LDA $8C
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0060);                             // $B6:B374  ADC #$0060
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B36F, 0x8C), cpu->a);                // $B6:B377  STA $8C
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B379  INY
    kit_iny16(cpu);                                                      // $B6:B37A  INY
    goto block_B364;                                                     // $B6:B37B  BRA $B364
}
