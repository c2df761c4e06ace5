// Fade set-up of fade level 5: the targets of entries 0-3 become the four
// ROM colours at $B9:9B14. The red field is stored as the word c AND $001F
// at the red word's high byte ($7F:1371 + X): the red word's low byte is
// not written, and the zero high byte lands in the green word's low byte,
// which the next store replaces. Entries 4-31 keep their targets; entry 38
// becomes grey 28 ($1C00, $0380, $7000); then the data bank is pulled back
// to $80 and the routine runs on into the fade core CODE_80AC54, which
// follows it.
//
// Bytes assembled from the routine's steps; its extent ($80:AC0B-$80:AC53)
// fixes the forms left open.
//
// free bytes: none
// extent: $80:AC0B-$AC53, the routine's stated addresses, up to the next label CODE_80AC54
// stated at: $80:AC53 PLB
//
// precision: reconstructed
//
//   $80:AC0B  F4 B9 80     PEA $80B9
//   $80:AC0E  AB           PLB
//   $80:AC0F  A0 00 00     LDY #$0000
//   $80:AC12  BB           TYX
//   $80:AC13  B9 14 9B     LDA $9B14,Y
//   $80:AC16  29 1F 00     AND #$001F
//   $80:AC19  9F 71 13 7F  STA $7F:1371,X
//   $80:AC1D  B9 14 9B     LDA $9B14,Y
//   $80:AC20  29 E0 03     AND #$03E0
//   $80:AC23  9F 72 13 7F  STA $7F:1372,X
//   $80:AC27  B9 14 9B     LDA $9B14,Y
//   $80:AC2A  29 00 7C     AND #$7C00
//   $80:AC2D  9F 74 13 7F  STA $7F:1374,X
//   $80:AC31  C8           INY
//   $80:AC32  C8           INY
//   $80:AC33  8A           TXA
//   $80:AC34  18           CLC
//   $80:AC35  69 06 00     ADC #$0006
//   $80:AC38  AA           TAX
//   $80:AC39  C0 08 00     CPY #$0008
//   $80:AC3C  D0 D5        BNE $AC13
//   $80:AC3E  A9 00 1C     LDA #$1C00
//   $80:AC41  8F 54 14 7F  STA $7F:1454
//   $80:AC45  A9 80 03     LDA #$0380
//   $80:AC48  8F 56 14 7F  STA $7F:1456
//   $80:AC4C  A9 00 70     LDA #$7000
//   $80:AC4F  8F 58 14 7F  STA $7F:1458
//   $80:AC53  AB           PLB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AC0B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AC0B_M0X0", 0x80AC0B);

    KIT_BLOCK(0x80AC0B, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA0, 0xBB}));
    kit_pea(cpu, 0x80B9);                                                // $80:AC0B  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                              // $80:AC0E  PLB
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:AC0F  LDY #$0000
    kit_tyx16<kNoFlags>(cpu);                                            // $80:AC12  TYX

block_AC13:
    KIT_BLOCK(0x80AC13, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AC13, 0x9B14))); // $80:AC13  LDA $9B14,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AC16  AND #$001F
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1371), cpu->a);                    // $80:AC19  STA $7F:1371,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AC13, 0x9B14))); // $80:AC1D  LDA $9B14,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AC20  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AC23  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AC13, 0x9B14))); // $80:AC27  LDA $9B14,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AC2A  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AC2D  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:AC31  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AC32  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:AC33  TXA
    kit_clc(cpu);                                                        // $80:AC34  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $80:AC35  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AC38  TAX
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0008);                             // $80:AC39  CPY #$0008
    if (kit_branch(cpu, 0x80AC13, !cpu->flag_z)) goto block_AC13;        // $80:AC3C  BNE $AC13

    KIT_BLOCK(0x80AC3E, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xAB}));
    kit_lda16<kNoFlags>(cpu, 0x1C00);                                    // $80:AC3E  LDA #$1C00
    kit_wr16(cpu, kit_long(cpu, 0x7F1454), cpu->a);                      // $80:AC41  STA $7F:1454
    kit_lda16<kNoFlags>(cpu, 0x0380);                                    // $80:AC45  LDA #$0380
    kit_wr16(cpu, kit_long(cpu, 0x7F1456), cpu->a);                      // $80:AC48  STA $7F:1456
    kit_lda16<kNoFlags>(cpu, 0x7000);                                    // $80:AC4C  LDA #$7000
    kit_wr16(cpu, kit_long(cpu, 0x7F1458), cpu->a);                      // $80:AC4F  STA $7F:1458
    kit_plb(cpu);                                                        // $80:AC53  PLB
    KIT_JMP(lbl::CODE_80AC54, 0x80AC53);                                 // falls into $80:AC54
}
