// Terrain cell lookup of handlers 1 and 3: the surface height at pixel
// column DP $98 (0-31) of the cell at index Y of the level map. The cell
// word's tile (bits 0-13) and left-right mirror (bit 14) choose the half
// tile's attribute byte; its shape number (bits 0-5) picks the shape routine
// from the table at $81:84C9, run through the dispatch CODE_818448 with the
// mirrored column's low four bits. Returns A = -1 for cell index 0, a tile
// at or past the limit DP $DB or shape 0; otherwise the shape's height cut
// to 31. Y comes back as passed; DP $94 holds the mirrored column, DP $9A
// the cell word (then the shape routine's address), DP $9C the attribute
// byte with bit 7 toggled by the cell's mirror.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label, and the dispatch call lands on the site the
// description states for it, $81:8158 (returning to $81:815B).
// free bytes: $81:8108 BEQ to one shared return of -1 for the three stops (shortest)
// free bytes: $81:810A BIT #$4000 for "if bit 14 of c is set", c read again (mnemonic)
// free bytes: $81:8123 AND #$0010 for "when bit 4 of DP $94 is set" (mnemonic)
// free bytes: $81:812B BIT #$0080 for "if bit 7 of a is set", a read again (mnemonic)
// free bytes: $81:813A-$813D BIT $9A, BVC for "if bit 14 of DP $9A is set" (shortest)
// free bytes: $81:815B-$815F CMP #$001F, BMI for "the difference r - 31 has bit 15 clear" (mnemonic)
// stated at: $81:8158 JSR CODE_818448
// stated at: $81:815B block
//
// precision: reconstructed
//
//   $81:80FF  A5 98        LDA $98
//   $81:8101  85 94        STA $94
//   $81:8103  B7 D3        LDA [$D3],Y
//   $81:8105  BB           TYX
//   $81:8106  85 9A        STA $9A
//   $81:8108  F0 5A        BEQ $8164
//   $81:810A  89 00 40     BIT #$4000
//   $81:810D  F0 09        BEQ $8118
//   $81:810F  A5 98        LDA $98
//   $81:8111  49 1F 00     EOR #$001F
//   $81:8114  85 94        STA $94
//   $81:8116  A5 9A        LDA $9A
//   $81:8118  29 FF 3F     AND #$3FFF
//   $81:811B  C5 DB        CMP $DB
//   $81:811D  B0 45        BCS $8164
//   $81:811F  0A           ASL A
//   $81:8120  A8           TAY
//   $81:8121  A5 94        LDA $94
//   $81:8123  29 10 00     AND #$0010
//   $81:8126  F0 01        BEQ $8129
//   $81:8128  C8           INY
//   $81:8129  B7 D7        LDA [$D7],Y
//   $81:812B  89 80 00     BIT #$0080
//   $81:812E  F0 09        BEQ $8139
//   $81:8130  A5 94        LDA $94
//   $81:8132  49 0F 00     EOR #$000F
//   $81:8135  85 94        STA $94
//   $81:8137  B7 D7        LDA [$D7],Y
//   $81:8139  9B           TXY
//   $81:813A  24 9A        BIT $9A
//   $81:813C  50 03        BVC $8141
//   $81:813E  49 80 00     EOR #$0080
//   $81:8141  29 FF 00     AND #$00FF
//   $81:8144  85 9C        STA $9C
//   $81:8146  29 3F 00     AND #$003F
//   $81:8149  F0 19        BEQ $8164
//   $81:814B  0A           ASL A
//   $81:814C  AA           TAX
//   $81:814D  BF C9 84 81  LDA $81:84C9,X
//   $81:8151  85 9A        STA $9A
//   $81:8153  A5 94        LDA $94
//   $81:8155  29 0F 00     AND #$000F
//   $81:8158  20 48 84     JSR $8448
//   $81:815B  C9 1F 00     CMP #$001F
//   $81:815E  30 03        BMI $8163
//   $81:8160  A9 1F 00     LDA #$001F
//   $81:8163  60           RTS
//   $81:8164  A9 FF FF     LDA #$FFFF
//   $81:8167  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8180FF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8180FF_M0X0", 0x8180FF);

    KIT_BLOCK(0x8180FF, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xB7, 0xBB, 0x85, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180FF, 0x98))); // $81:80FF  LDA $98
    kit_wr16(cpu, kit_dp_c(cpu, 0x8180FF, 0x94), cpu->a);                // $81:8101  STA $94
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x8180FF, 0xD3))); // $81:8103  LDA [$D3],Y
    kit_tyx16<kFlagZ>(cpu);                                              // $81:8105  TYX
    kit_wr16(cpu, kit_dp_c(cpu, 0x8180FF, 0x9A), cpu->a);                // $81:8106  STA $9A
    if (kit_branch(cpu, 0x8180FF, cpu->flag_z)) goto block_8164;         // $81:8108  BEQ $8164

    KIT_BLOCK(0x81810A, kit_cycles(kW16, kW16, {0x89, 0xF0}));
    kit_bit_imm16(cpu, 0x4000);                                          // $81:810A  BIT #$4000
    if (kit_branch(cpu, 0x81810A, cpu->flag_z)) goto block_8118;         // $81:810D  BEQ $8118

    KIT_BLOCK(0x81810F, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81810F, 0x98))); // $81:810F  LDA $98
    kit_eor16<kNoFlags>(cpu, 0x001F);                                    // $81:8111  EOR #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81810F, 0x94), cpu->a);                // $81:8114  STA $94
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81810F, 0x9A))); // $81:8116  LDA $9A

block_8118:
    KIT_BLOCK(0x818118, kit_cycles(kW16, kW16, {0x29, 0xC5, 0xB0}));
    kit_and16<kNoFlags>(cpu, 0x3FFF);                                    // $81:8118  AND #$3FFF
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818118, 0xDB))); // $81:811B  CMP $DB
    if (kit_branch(cpu, 0x818118, cpu->flag_c)) goto block_8164;         // $81:811D  BCS $8164

    KIT_BLOCK(0x81811F, kit_cycles(kW16, kW16, {0x0A, 0xA8, 0xA5, 0x29, 0xF0}));
    kit_asl_a16<kFlagC>(cpu);                                            // $81:811F  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $81:8120  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81811F, 0x94))); // $81:8121  LDA $94
    kit_and16<kFlagZ>(cpu, 0x0010);                                      // $81:8123  AND #$0010
    if (kit_branch(cpu, 0x81811F, cpu->flag_z)) goto block_8129;         // $81:8126  BEQ $8129

    KIT_BLOCK(0x818128, kit_cycles(kW16, kW16, {0xC8}));
    kit_iny16<kNoFlags>(cpu);                                            // $81:8128  INY

block_8129:
    KIT_BLOCK(0x818129, kit_cycles(kW16, kW16, {0xB7, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x818129, 0xD7))); // $81:8129  LDA [$D7],Y
    kit_bit_imm16(cpu, 0x0080);                                          // $81:812B  BIT #$0080
    if (kit_branch(cpu, 0x818129, cpu->flag_z)) goto block_8139;         // $81:812E  BEQ $8139

    KIT_BLOCK(0x818130, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xB7}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818130, 0x94))); // $81:8130  LDA $94
    kit_eor16<kNoFlags>(cpu, 0x000F);                                    // $81:8132  EOR #$000F
    kit_wr16(cpu, kit_dp_c(cpu, 0x818130, 0x94), cpu->a);                // $81:8135  STA $94
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x818130, 0xD7))); // $81:8137  LDA [$D7],Y

block_8139:
    KIT_BLOCK(0x818139, kit_cycles(kW16, kW16, {0x9B, 0x24, 0x50}));
    kit_txy16<kNoFlags>(cpu);                                            // $81:8139  TXY
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818139, 0x9A))); // $81:813A  BIT $9A
    if (kit_branch(cpu, 0x818139, !cpu->flag_v)) goto block_8141;        // $81:813C  BVC $8141

    KIT_BLOCK(0x81813E, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x0080);                                    // $81:813E  EOR #$0080

block_8141:
    KIT_BLOCK(0x818141, kit_cycles(kW16, kW16, {0x29, 0x85, 0x29, 0xF0}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $81:8141  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x818141, 0x9C), cpu->a);                // $81:8144  STA $9C
    kit_and16<kFlagZ>(cpu, 0x003F);                                      // $81:8146  AND #$003F
    if (kit_branch(cpu, 0x818141, cpu->flag_z)) goto block_8164;         // $81:8149  BEQ $8164

    KIT_BLOCK(0x81814B, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xBF, 0x85, 0xA5, 0x29, 0x20}));
    kit_asl_a16<kFlagC>(cpu);                                            // $81:814B  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $81:814C  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8184C9)));  // $81:814D  LDA $81:84C9,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x81814B, 0x9A), cpu->a);                // $81:8151  STA $9A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81814B, 0x94))); // $81:8153  LDA $94
    kit_and16(cpu, 0x000F);                                              // $81:8155  AND #$000F
    KIT_JSR(lbl::CODE_818448, 0x818158);                                 // $81:8158  JSR $8448

    KIT_BLOCK(0x81815B, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x001F);                                              // $81:815B  CMP #$001F
    if (kit_branch(cpu, 0x81815B, cpu->flag_n)) goto block_8163;         // $81:815E  BMI $8163

    KIT_BLOCK(0x818160, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                              // $81:8160  LDA #$001F

block_8163:
    KIT_BLOCK(0x818163, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x818163);                                                   // $81:8163  RTS

block_8164:
    KIT_BLOCK(0x818164, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0xFFFF);                                              // $81:8164  LDA #$FFFF
    KIT_RTS(0x818167);                                                   // $81:8167  RTS
}
