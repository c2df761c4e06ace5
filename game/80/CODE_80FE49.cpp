// Draws one 2 x 2 glyph of a number field: for glyph g (the low byte of Y)
// the low bytes of the tilemap words at the VRAM cursor (dp $6C) and the
// next one become 4g + $50 and 4g + $51, those of the two words below them
// 4g + $52 and 4g + $53 (8-bit sums); the cursor moves two columns right.
// Dp $4C keeps the glyph number.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:FE49 $80:FE61 $80:FE7C $80:FE7E $6C direct page, not absolute $006C (shortest)
// free bytes: $80:FE51 $80:FE6C $4C direct page, not absolute $004C (shortest)
// gap: $80:FE81-$FE82 after the stated RTS at $80:FE80, the routine's last byte, before
//      CODE_80FE83: not this routine's; not known
// extent: $80:FE49-$FE80, the routine's stated addresses (its RTS at $80:FE80)
// stated at: $80:FE80 RTS
//
// precision: reconstructed
//
//   $80:FE49  A5 6C        LDA $6C  // cycles 99
//   $80:FE4B  8D 16 21     STA $2116
//   $80:FE4E  E2 20        SEP #$20
//   $80:FE50  98           TYA
//   $80:FE51  85 4C        STA $4C
//   $80:FE53  0A           ASL A
//   $80:FE54  0A           ASL A
//   $80:FE55  18           CLC
//   $80:FE56  69 50        ADC #$50
//   $80:FE58  8D 18 21     STA $2118
//   $80:FE5B  1A           INC A
//   $80:FE5C  8D 18 21     STA $2118
//   $80:FE5F  C2 20        REP #$20
//   $80:FE61  A5 6C        LDA $6C
//   $80:FE63  18           CLC
//   $80:FE64  69 20 00     ADC #$0020
//   $80:FE67  8D 16 21     STA $2116
//   $80:FE6A  E2 20        SEP #$20
//   $80:FE6C  A5 4C        LDA $4C
//   $80:FE6E  0A           ASL A
//   $80:FE6F  0A           ASL A
//   $80:FE70  18           CLC
//   $80:FE71  69 52        ADC #$52
//   $80:FE73  8D 18 21     STA $2118
//   $80:FE76  1A           INC A
//   $80:FE77  8D 18 21     STA $2118
//   $80:FE7A  C2 20        REP #$20
//   $80:FE7C  E6 6C        INC $6C
//   $80:FE7E  E6 6C        INC $6C
//   $80:FE80  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80FE49_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80FE49_M0X0", 0x80FE49);

    KIT_BLOCK(0x80FE49, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x98, 0x85, 0x0A, 0x0A, 0x18, 0x69, 0x8D, 0x1A, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x0A, 0x0A, 0x18, 0x69, 0x8D, 0x1A, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE6, 0xE6, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FE49, 0x6C)));        // $80:FE49  LDA $6C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FE4B  STA $2116
    kit_sep(cpu, 0x20);                                                  // $80:FE4E  SEP #$20
    kit_tya8<kNoFlags>(cpu);                                             // $80:FE50  TYA
    kit_wr8(cpu, kit_dp_c(cpu, 0x80FE49, 0x4C), cpu->a);                 // $80:FE51  STA $4C
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FE53  ASL A
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FE54  ASL A
    kit_clc(cpu);                                                        // $80:FE55  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, 0x50);                                // $80:FE56  ADC #$50
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FE58  STA $2118
    kit_inc_a8(cpu);                                                     // $80:FE5B  INC A
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FE5C  STA $2118
    kit_rep(cpu, 0x20);                                                  // $80:FE5F  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FE49, 0x6C))); // $80:FE61  LDA $6C
    kit_clc(cpu);                                                        // $80:FE63  CLC
    kit_adc16(cpu, 0x0020);                                              // $80:FE64  ADC #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FE67  STA $2116
    kit_sep(cpu, 0x20);                                                  // $80:FE6A  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80FE49, 0x4C))); // $80:FE6C  LDA $4C
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FE6E  ASL A
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FE6F  ASL A
    kit_clc(cpu);                                                        // $80:FE70  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, 0x52);                                // $80:FE71  ADC #$52
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FE73  STA $2118
    kit_inc_a8(cpu);                                                     // $80:FE76  INC A
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FE77  STA $2118
    kit_rep(cpu, 0x20);                                                  // $80:FE7A  REP #$20
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80FE49, 0x6C));             // $80:FE7C  INC $6C
    kit_inc16(cpu, kit_dp_c(cpu, 0x80FE49, 0x6C));                       // $80:FE7E  INC $6C
    KIT_RTS(0x80FE80);                                                   // $80:FE80  RTS
}
