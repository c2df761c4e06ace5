// Points the tilemap streaming and the terrain query at one map layout: A is
// the layout number n (0 to 13). Copies the layout's entries of the six
// tables at $81:8B94-$81:8C65 to the map pointer (dp $D3-$D5), the metatile
// set bank (dp $D6, $80 for a table byte 0), the terrain pointer (dp $D7-$D9,
// dp $DA always $80), the terrain limit (dp $DB), the metatile set address
// ($1B11), the streamed tilemap's VRAM word address ($1B13) and the terrain
// handler ($1B0F), in that order. dp $4C keeps n; X = 3n, Y = 2n on return;
// the caller's data bank is kept.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:8C66-$8CAF the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:8C66  8B           PHB
//   $81:8C67  4B           PHK
//   $81:8C68  AB           PLB
//   $81:8C69  85 4C        STA $4C
//   $81:8C6B  0A           ASL A
//   $81:8C6C  A8           TAY
//   $81:8C6D  18           CLC
//   $81:8C6E  65 4C        ADC $4C
//   $81:8C70  AA           TAX
//   $81:8C71  BD 94 8B     LDA $8B94,X
//   $81:8C74  85 D3        STA $D3
//   $81:8C76  E2 20        SEP #$20
//   $81:8C78  BD C0 8B     LDA $8BC0,X
//   $81:8C7B  D0 02        BNE $8C7F
//   $81:8C7D  A9 80        LDA #$80
//   $81:8C7F  EB           XBA
//   $81:8C80  BD 96 8B     LDA $8B96,X
//   $81:8C83  C2 20        REP #$20
//   $81:8C85  85 D5        STA $D5
//   $81:8C87  BD 04 8C     LDA $8C04,X
//   $81:8C8A  85 D7        STA $D7
//   $81:8C8C  BD 06 8C     LDA $8C06,X
//   $81:8C8F  29 FF 00     AND #$00FF
//   $81:8C92  09 00 80     ORA #$8000
//   $81:8C95  85 D9        STA $D9
//   $81:8C97  BD BE 8B     LDA $8BBE,X
//   $81:8C9A  8D 11 1B     STA $1B11
//   $81:8C9D  B9 E8 8B     LDA $8BE8,Y
//   $81:8CA0  8D 13 1B     STA $1B13
//   $81:8CA3  B9 2E 8C     LDA $8C2E,Y
//   $81:8CA6  85 DB        STA $DB
//   $81:8CA8  B9 4A 8C     LDA $8C4A,Y
//   $81:8CAB  8D 0F 1B     STA $1B0F
//   $81:8CAE  AB           PLB
//   $81:8CAF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Level_SetTilemapPointers_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Level_SetTilemapPointers_M0X0", 0x818C66);

    KIT_BLOCK(0x818C66, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x85, 0x0A, 0xA8, 0x18, 0x65, 0xAA, 0xBD, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xBD, 0xD0}));
    kit_phb(cpu);                                                        // $81:8C66  PHB
    kit_phk(cpu);                                                        // $81:8C67  PHK
    kit_plb<kNoFlags>(cpu);                                              // $81:8C68  PLB
    kit_wr16(cpu, kit_dp_c(cpu, 0x818C66, 0x4C), cpu->a);                // $81:8C69  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8C6B  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $81:8C6C  TAY
    kit_clc(cpu);                                                        // $81:8C6D  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818C66, 0x4C))); // $81:8C6E  ADC $4C
    kit_tax16<kNoFlags>(cpu);                                            // $81:8C70  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818C66, 0x8B94)));  // $81:8C71  LDA $8B94,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x818C66, 0xD3), cpu->a);                // $81:8C74  STA $D3
    kit_sep(cpu, 0x20);                                                  // $81:8C76  SEP #$20
    kit_lda8<kFlagZ>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0x818C66, 0x8BC0))); // $81:8C78  LDA $8BC0,X
    if (kit_branch(cpu, 0x818C66, !cpu->flag_z)) goto block_8C7F;        // $81:8C7B  BNE $8C7F

    KIT_BLOCK(0x818C7D, kit_cycles(kW8, kW16, {0xA9}));
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $81:8C7D  LDA #$80

block_8C7F:
    KIT_BLOCK(0x818C7F, kit_cycles(kW8, kW16, {0xEB, 0xBD, 0xC2}) + kit_cycles(kW16, kW16, {0x85, 0xBD, 0x85, 0xBD, 0x29, 0x09, 0x85, 0xBD, 0x8D, 0xB9, 0x8D, 0xB9, 0x85, 0xB9, 0x8D, 0xAB, 0x6B}));
    kit_xba<kNoFlags>(cpu);                                              // $81:8C7F  XBA
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0x818C7F, 0x8B96)));    // $81:8C80  LDA $8B96,X
    kit_rep(cpu, 0x20);                                                  // $81:8C83  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0x818C7F, 0xD5), cpu->a);                // $81:8C85  STA $D5
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818C7F, 0x8C04))); // $81:8C87  LDA $8C04,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x818C7F, 0xD7), cpu->a);                // $81:8C8A  STA $D7
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818C7F, 0x8C06))); // $81:8C8C  LDA $8C06,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $81:8C8F  AND #$00FF
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $81:8C92  ORA #$8000
    kit_wr16(cpu, kit_dp_c(cpu, 0x818C7F, 0xD9), cpu->a);                // $81:8C95  STA $D9
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818C7F, 0x8BBE))); // $81:8C97  LDA $8BBE,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B11), cpu->a);                         // $81:8C9A  STA $1B11
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818C7F, 0x8BE8))); // $81:8C9D  LDA $8BE8,Y
    kit_wr16(cpu, kit_abs(cpu, 0x1B13), cpu->a);                         // $81:8CA0  STA $1B13
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818C7F, 0x8C2E))); // $81:8CA3  LDA $8C2E,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x818C7F, 0xDB), cpu->a);                // $81:8CA6  STA $DB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818C7F, 0x8C4A))); // $81:8CA8  LDA $8C4A,Y
    kit_wr16(cpu, kit_abs(cpu, 0x1B0F), cpu->a);                         // $81:8CAB  STA $1B0F
    kit_plb(cpu);                                                        // $81:8CAE  PLB
    KIT_RTL(0x818CAF);                                                   // $81:8CAF  RTL
}
