// Terrain cell lookup of handler 2: as CODE_8180FF (the cell word's tile
// and mirror choose the half tile's attribute byte; the shape routine runs
// through the dispatch CODE_818448 with the mirrored column's low four
// bits), but the shape routine comes from the table at $81:844B, a shape
// number with bit 5 set is inverted top to bottom (the answer is 31 minus
// the routine's height, 31 for heights of 0 and below), and every stop
// without a shape (cell index 0, a tile at or past DP $DB, shape 0) clears
// DP $9C and returns -1. Y comes back as passed.
//
// The bytes are reconstructed from the routine's steps, the first eight
// as CODE_8180FF has them; they fill its range up to the next label, and the
// two dispatch calls land on the sites the description states for them
// (the upright path's at $81:82E8, the inverted path's at $81:8307).
// free bytes: $81:8293 BEQ to one shared stop (DP $9C = 0, -1) for the three stops (shortest)
// free bytes: $81:8295 BIT #$4000 for "if bit 14 of the cell word is set", A read again (mnemonic)
// free bytes: $81:82AE AND #$0010 for "DP $94 AND $0010 is not 0" (mnemonic)
// free bytes: $81:82B6 BIT #$0080 for "if its bit 7 is set", A read again (mnemonic)
// free bytes: $81:82C5-$82C8 BIT $9A, BVC for "if bit 14 of DP $9A is set" (shortest)
// free bytes: $81:82D6 BIT #$0020 for "c with bit 5 set", c read again (mnemonic)
// free bytes: $81:830D INC A for the "+ 1" of the negation: the extent leaves no room for CLC, ADC (stated)
// extent: $81:828A-$831A, the routine's stated addresses, up to the next label CODE_81831B
// stated at: $81:82E8 JSR CODE_818448
// stated at: $81:82EB block
// stated at: $81:8307 JSR CODE_818448
// stated at: $81:830A block
// stated at: $81:831A RTS
//
// precision: reconstructed
//
//   $81:828A  A5 98        LDA $98
//   $81:828C  85 94        STA $94
//   $81:828E  B7 D3        LDA [$D3],Y
//   $81:8290  BB           TYX
//   $81:8291  85 9A        STA $9A
//   $81:8293  F0 5F        BEQ $82F4
//   $81:8295  89 00 40     BIT #$4000
//   $81:8298  F0 09        BEQ $82A3
//   $81:829A  A5 98        LDA $98
//   $81:829C  49 1F 00     EOR #$001F
//   $81:829F  85 94        STA $94
//   $81:82A1  A5 9A        LDA $9A
//   $81:82A3  29 FF 3F     AND #$3FFF
//   $81:82A6  C5 DB        CMP $DB
//   $81:82A8  B0 4A        BCS $82F4
//   $81:82AA  0A           ASL A
//   $81:82AB  A8           TAY
//   $81:82AC  A5 94        LDA $94
//   $81:82AE  29 10 00     AND #$0010
//   $81:82B1  F0 01        BEQ $82B4
//   $81:82B3  C8           INY
//   $81:82B4  B7 D7        LDA [$D7],Y
//   $81:82B6  89 80 00     BIT #$0080
//   $81:82B9  F0 09        BEQ $82C4
//   $81:82BB  A5 94        LDA $94
//   $81:82BD  49 0F 00     EOR #$000F
//   $81:82C0  85 94        STA $94
//   $81:82C2  B7 D7        LDA [$D7],Y
//   $81:82C4  9B           TXY
//   $81:82C5  24 9A        BIT $9A
//   $81:82C7  50 03        BVC $82CC
//   $81:82C9  49 80 00     EOR #$0080
//   $81:82CC  29 FF 00     AND #$00FF
//   $81:82CF  85 9C        STA $9C
//   $81:82D1  29 3F 00     AND #$003F
//   $81:82D4  F0 1E        BEQ $82F4
//   $81:82D6  89 20 00     BIT #$0020
//   $81:82D9  D0 1F        BNE $82FA
//   $81:82DB  0A           ASL A
//   $81:82DC  AA           TAX
//   $81:82DD  BF 4B 84 81  LDA $81:844B,X
//   $81:82E1  85 9A        STA $9A
//   $81:82E3  A5 94        LDA $94
//   $81:82E5  29 0F 00     AND #$000F
//   $81:82E8  20 48 84     JSR $8448
//   $81:82EB  C9 1F 00     CMP #$001F
//   $81:82EE  30 03        BMI $82F3
//   $81:82F0  A9 1F 00     LDA #$001F
//   $81:82F3  60           RTS
//   $81:82F4  64 9C        STZ $9C
//   $81:82F6  A9 FF FF     LDA #$FFFF
//   $81:82F9  60           RTS
//   $81:82FA  0A           ASL A
//   $81:82FB  AA           TAX
//   $81:82FC  BF 4B 84 81  LDA $81:844B,X
//   $81:8300  85 9A        STA $9A
//   $81:8302  A5 94        LDA $94
//   $81:8304  29 0F 00     AND #$000F
//   $81:8307  20 48 84     JSR $8448
//   $81:830A  49 FF FF     EOR #$FFFF
//   $81:830D  1A           INC A
//   $81:830E  18           CLC
//   $81:830F  69 1F 00     ADC #$001F
//   $81:8312  C9 1F 00     CMP #$001F
//   $81:8315  30 03        BMI $831A
//   $81:8317  A9 1F 00     LDA #$001F
//   $81:831A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81828A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81828A_M0X0", 0x81828A);

    KIT_BLOCK(0x81828A, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xB7, 0xBB, 0x85, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81828A, 0x98))); // $81:828A  LDA $98
    kit_wr16(cpu, kit_dp_c(cpu, 0x81828A, 0x94), cpu->a);                // $81:828C  STA $94
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x81828A, 0xD3))); // $81:828E  LDA [$D3],Y
    kit_tyx16<kFlagZ>(cpu);                                              // $81:8290  TYX
    kit_wr16(cpu, kit_dp_c(cpu, 0x81828A, 0x9A), cpu->a);                // $81:8291  STA $9A
    if (kit_branch(cpu, 0x81828A, cpu->flag_z)) goto block_82F4;         // $81:8293  BEQ $82F4

    KIT_BLOCK(0x818295, kit_cycles(kW16, kW16, {0x89, 0xF0}));
    kit_bit_imm16(cpu, 0x4000);                                          // $81:8295  BIT #$4000
    if (kit_branch(cpu, 0x818295, cpu->flag_z)) goto block_82A3;         // $81:8298  BEQ $82A3

    KIT_BLOCK(0x81829A, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81829A, 0x98))); // $81:829A  LDA $98
    kit_eor16<kNoFlags>(cpu, 0x001F);                                    // $81:829C  EOR #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81829A, 0x94), cpu->a);                // $81:829F  STA $94
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81829A, 0x9A))); // $81:82A1  LDA $9A

block_82A3:
    KIT_BLOCK(0x8182A3, kit_cycles(kW16, kW16, {0x29, 0xC5, 0xB0}));
    kit_and16<kNoFlags>(cpu, 0x3FFF);                                    // $81:82A3  AND #$3FFF
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8182A3, 0xDB))); // $81:82A6  CMP $DB
    if (kit_branch(cpu, 0x8182A3, cpu->flag_c)) goto block_82F4;         // $81:82A8  BCS $82F4

    KIT_BLOCK(0x8182AA, kit_cycles(kW16, kW16, {0x0A, 0xA8, 0xA5, 0x29, 0xF0}));
    kit_asl_a16<kFlagC>(cpu);                                            // $81:82AA  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $81:82AB  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8182AA, 0x94))); // $81:82AC  LDA $94
    kit_and16<kFlagZ>(cpu, 0x0010);                                      // $81:82AE  AND #$0010
    if (kit_branch(cpu, 0x8182AA, cpu->flag_z)) goto block_82B4;         // $81:82B1  BEQ $82B4

    KIT_BLOCK(0x8182B3, kit_cycles(kW16, kW16, {0xC8}));
    kit_iny16<kNoFlags>(cpu);                                            // $81:82B3  INY

block_82B4:
    KIT_BLOCK(0x8182B4, kit_cycles(kW16, kW16, {0xB7, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x8182B4, 0xD7))); // $81:82B4  LDA [$D7],Y
    kit_bit_imm16(cpu, 0x0080);                                          // $81:82B6  BIT #$0080
    if (kit_branch(cpu, 0x8182B4, cpu->flag_z)) goto block_82C4;         // $81:82B9  BEQ $82C4

    KIT_BLOCK(0x8182BB, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xB7}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8182BB, 0x94))); // $81:82BB  LDA $94
    kit_eor16<kNoFlags>(cpu, 0x000F);                                    // $81:82BD  EOR #$000F
    kit_wr16(cpu, kit_dp_c(cpu, 0x8182BB, 0x94), cpu->a);                // $81:82C0  STA $94
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x8182BB, 0xD7))); // $81:82C2  LDA [$D7],Y

block_82C4:
    KIT_BLOCK(0x8182C4, kit_cycles(kW16, kW16, {0x9B, 0x24, 0x50}));
    kit_txy16<kNoFlags>(cpu);                                            // $81:82C4  TXY
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8182C4, 0x9A))); // $81:82C5  BIT $9A
    if (kit_branch(cpu, 0x8182C4, !cpu->flag_v)) goto block_82CC;        // $81:82C7  BVC $82CC

    KIT_BLOCK(0x8182C9, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x0080);                                    // $81:82C9  EOR #$0080

block_82CC:
    KIT_BLOCK(0x8182CC, kit_cycles(kW16, kW16, {0x29, 0x85, 0x29, 0xF0}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $81:82CC  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x8182CC, 0x9C), cpu->a);                // $81:82CF  STA $9C
    kit_and16<kFlagZ>(cpu, 0x003F);                                      // $81:82D1  AND #$003F
    if (kit_branch(cpu, 0x8182CC, cpu->flag_z)) goto block_82F4;         // $81:82D4  BEQ $82F4

    KIT_BLOCK(0x8182D6, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0020);                                          // $81:82D6  BIT #$0020
    if (kit_branch(cpu, 0x8182D6, !cpu->flag_z)) goto block_82FA;        // $81:82D9  BNE $82FA

    KIT_BLOCK(0x8182DB, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xBF, 0x85, 0xA5, 0x29, 0x20}));
    kit_asl_a16<kFlagC>(cpu);                                            // $81:82DB  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $81:82DC  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81844B)));  // $81:82DD  LDA $81:844B,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x8182DB, 0x9A), cpu->a);                // $81:82E1  STA $9A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8182DB, 0x94))); // $81:82E3  LDA $94
    kit_and16(cpu, 0x000F);                                              // $81:82E5  AND #$000F
    KIT_JSR(lbl::CODE_818448, 0x8182E8);                                 // $81:82E8  JSR $8448

    KIT_BLOCK(0x8182EB, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x001F);                                              // $81:82EB  CMP #$001F
    if (kit_branch(cpu, 0x8182EB, cpu->flag_n)) goto block_82F3;         // $81:82EE  BMI $82F3

    KIT_BLOCK(0x8182F0, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                              // $81:82F0  LDA #$001F

block_82F3:
    KIT_BLOCK(0x8182F3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8182F3);                                                   // $81:82F3  RTS

block_82F4:
    KIT_BLOCK(0x8182F4, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x8182F4, 0x9C), 0);                     // $81:82F4  STZ $9C
    kit_lda16(cpu, 0xFFFF);                                              // $81:82F6  LDA #$FFFF
    KIT_RTS(0x8182F9);                                                   // $81:82F9  RTS

block_82FA:
    KIT_BLOCK(0x8182FA, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xBF, 0x85, 0xA5, 0x29, 0x20}));
    kit_asl_a16<kFlagC>(cpu);                                            // $81:82FA  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $81:82FB  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81844B)));  // $81:82FC  LDA $81:844B,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x8182FA, 0x9A), cpu->a);                // $81:8300  STA $9A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8182FA, 0x94))); // $81:8302  LDA $94
    kit_and16(cpu, 0x000F);                                              // $81:8304  AND #$000F
    KIT_JSR(lbl::CODE_818448, 0x818307);                                 // $81:8307  JSR $8448

    KIT_BLOCK(0x81830A, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x69, 0xC9, 0x30}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:830A  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:830D  INC A
    kit_clc(cpu);                                                        // $81:830E  CLC
    kit_adc16<kFlagV>(cpu, 0x001F);                                      // $81:830F  ADC #$001F
    kit_cmp16(cpu, 0x001F);                                              // $81:8312  CMP #$001F
    if (kit_branch(cpu, 0x81830A, cpu->flag_n)) goto block_831A;         // $81:8315  BMI $831A

    KIT_BLOCK(0x818317, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                              // $81:8317  LDA #$001F

block_831A:
    KIT_BLOCK(0x81831A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x81831A);                                                   // $81:831A  RTS
}
