// Glyph cell writer of the number line: glyph g (low byte of Y) as four
// tilemap entries at TextVramAddress P: P and P + 1 get $50 + 4g and
// $51 + 4g, P + $20 and P + $21 get $52 + 4g and $53 + 4g (low bytes only,
// 8-bit arithmetic); byte $4C keeps g; TextVramAddress + 2. X and Y
// unchanged.
//
// Bytes reconstructed from the routine's steps; the return address fixes the
// instruction lengths.
//
// free bytes: $80:FEE6 $80:FEFE $80:FF19 $80:FF1B $6C direct page, not absolute $006C (shortest)
// free bytes: $80:FEEE $80:FF09 $4C direct page, not absolute $004C (shortest)
// gap: $80:FF1E after the stated RTS at $80:FF1D, the routine's last byte, before
//      CODE_80FF1F: not this routine's; not known
// extent: $80:FEE6-$FF1D, the routine's stated addresses (its RTS at $80:FF1D)
// stated at: $80:FF1D RTS
//
// precision: reconstructed
//
//   $80:FEE6  A5 6C        LDA $6C
//   $80:FEE8  8D 16 21     STA $2116
//   $80:FEEB  E2 20        SEP #$20
//   $80:FEED  98           TYA
//   $80:FEEE  85 4C        STA $4C
//   $80:FEF0  0A           ASL A
//   $80:FEF1  0A           ASL A
//   $80:FEF2  18           CLC
//   $80:FEF3  69 50        ADC #$50
//   $80:FEF5  8D 18 21     STA $2118
//   $80:FEF8  1A           INC A
//   $80:FEF9  8D 18 21     STA $2118
//   $80:FEFC  C2 20        REP #$20
//   $80:FEFE  A5 6C        LDA $6C
//   $80:FF00  18           CLC
//   $80:FF01  69 20 00     ADC #$0020
//   $80:FF04  8D 16 21     STA $2116
//   $80:FF07  E2 20        SEP #$20
//   $80:FF09  A5 4C        LDA $4C
//   $80:FF0B  0A           ASL A
//   $80:FF0C  0A           ASL A
//   $80:FF0D  18           CLC
//   $80:FF0E  69 52        ADC #$52
//   $80:FF10  8D 18 21     STA $2118
//   $80:FF13  1A           INC A
//   $80:FF14  8D 18 21     STA $2118
//   $80:FF17  C2 20        REP #$20
//   $80:FF19  E6 6C        INC $6C
//   $80:FF1B  E6 6C        INC $6C
//   $80:FF1D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80FEE6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80FEE6_M0X0", 0x80FEE6);

    KIT_BLOCK(0x80FEE6, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x98, 0x85, 0x0A, 0x0A, 0x18, 0x69, 0x8D, 0x1A, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x0A, 0x0A, 0x18, 0x69, 0x8D, 0x1A, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE6, 0xE6, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FEE6, 0x6C)));        // $80:FEE6  LDA $6C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FEE8  STA $2116
    kit_sep(cpu, 0x20);                                                  // $80:FEEB  SEP #$20
    kit_tya8<kNoFlags>(cpu);                                             // $80:FEED  TYA
    kit_wr8(cpu, kit_dp_c(cpu, 0x80FEE6, 0x4C), cpu->a);                 // $80:FEEE  STA $4C
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FEF0  ASL A
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FEF1  ASL A
    kit_clc(cpu);                                                        // $80:FEF2  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, 0x50);                                // $80:FEF3  ADC #$50
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FEF5  STA $2118
    kit_inc_a8(cpu);                                                     // $80:FEF8  INC A
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FEF9  STA $2118
    kit_rep(cpu, 0x20);                                                  // $80:FEFC  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FEE6, 0x6C))); // $80:FEFE  LDA $6C
    kit_clc(cpu);                                                        // $80:FF00  CLC
    kit_adc16(cpu, 0x0020);                                              // $80:FF01  ADC #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FF04  STA $2116
    kit_sep(cpu, 0x20);                                                  // $80:FF07  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80FEE6, 0x4C))); // $80:FF09  LDA $4C
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FF0B  ASL A
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FF0C  ASL A
    kit_clc(cpu);                                                        // $80:FF0D  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, 0x52);                                // $80:FF0E  ADC #$52
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FF10  STA $2118
    kit_inc_a8(cpu);                                                     // $80:FF13  INC A
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FF14  STA $2118
    kit_rep(cpu, 0x20);                                                  // $80:FF17  REP #$20
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80FEE6, 0x6C));             // $80:FF19  INC $6C
    kit_inc16(cpu, kit_dp_c(cpu, 0x80FEE6, 0x6C));                       // $80:FF1B  INC $6C
    KIT_RTS(0x80FF1D);                                                   // $80:FF1D  RTS
}
