// Glyph cell writer, a second copy of the steps of CODE_80FEE6 (no code
// calls it; it is reached through the dispatch table): glyph g (low byte of
// Y) as four tilemap entries at TextVramAddress P: P and P + 1 get $50 + 4g
// and $51 + 4g, P + $20 and P + $21 get $52 + 4g and $53 + 4g (low bytes
// only, 8-bit arithmetic); byte $4C keeps g; TextVramAddress + 2. X and Y
// unchanged.
//
// Bytes reconstructed from the routine's steps; the return address fixes the
// instruction lengths.
//
// free bytes: $80:FF4D $80:FF65 $80:FF80 $80:FF82 $6C direct page, not absolute $006C (shortest)
// free bytes: $80:FF55 $80:FF70 $4C direct page, not absolute $004C (shortest)
// extent: $80:FF4D-$FF84, the routine's stated addresses (its RTS at $80:FF84)
// stated at: $80:FF84 RTS
//
// precision: reconstructed
//
//   $80:FF4D  A5 6C        LDA $6C
//   $80:FF4F  8D 16 21     STA $2116
//   $80:FF52  E2 20        SEP #$20
//   $80:FF54  98           TYA
//   $80:FF55  85 4C        STA $4C
//   $80:FF57  0A           ASL A
//   $80:FF58  0A           ASL A
//   $80:FF59  18           CLC
//   $80:FF5A  69 50        ADC #$50
//   $80:FF5C  8D 18 21     STA $2118
//   $80:FF5F  1A           INC A
//   $80:FF60  8D 18 21     STA $2118
//   $80:FF63  C2 20        REP #$20
//   $80:FF65  A5 6C        LDA $6C
//   $80:FF67  18           CLC
//   $80:FF68  69 20 00     ADC #$0020
//   $80:FF6B  8D 16 21     STA $2116
//   $80:FF6E  E2 20        SEP #$20
//   $80:FF70  A5 4C        LDA $4C
//   $80:FF72  0A           ASL A
//   $80:FF73  0A           ASL A
//   $80:FF74  18           CLC
//   $80:FF75  69 52        ADC #$52
//   $80:FF77  8D 18 21     STA $2118
//   $80:FF7A  1A           INC A
//   $80:FF7B  8D 18 21     STA $2118
//   $80:FF7E  C2 20        REP #$20
//   $80:FF80  E6 6C        INC $6C
//   $80:FF82  E6 6C        INC $6C
//   $80:FF84  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80FF4D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80FF4D_M0X0", 0x80FF4D);

    KIT_BLOCK(0x80FF4D, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x98, 0x85, 0x0A, 0x0A, 0x18, 0x69, 0x8D, 0x1A, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x0A, 0x0A, 0x18, 0x69, 0x8D, 0x1A, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE6, 0xE6, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FF4D, 0x6C)));        // $80:FF4D  LDA $6C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FF4F  STA $2116
    kit_sep(cpu, 0x20);                                                  // $80:FF52  SEP #$20
    kit_tya8<kNoFlags>(cpu);                                             // $80:FF54  TYA
    kit_wr8(cpu, kit_dp_c(cpu, 0x80FF4D, 0x4C), cpu->a);                 // $80:FF55  STA $4C
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FF57  ASL A
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FF58  ASL A
    kit_clc(cpu);                                                        // $80:FF59  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, 0x50);                                // $80:FF5A  ADC #$50
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FF5C  STA $2118
    kit_inc_a8(cpu);                                                     // $80:FF5F  INC A
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FF60  STA $2118
    kit_rep(cpu, 0x20);                                                  // $80:FF63  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FF4D, 0x6C))); // $80:FF65  LDA $6C
    kit_clc(cpu);                                                        // $80:FF67  CLC
    kit_adc16(cpu, 0x0020);                                              // $80:FF68  ADC #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FF6B  STA $2116
    kit_sep(cpu, 0x20);                                                  // $80:FF6E  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80FF4D, 0x4C))); // $80:FF70  LDA $4C
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FF72  ASL A
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:FF73  ASL A
    kit_clc(cpu);                                                        // $80:FF74  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, 0x52);                                // $80:FF75  ADC #$52
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FF77  STA $2118
    kit_inc_a8(cpu);                                                     // $80:FF7A  INC A
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FF7B  STA $2118
    kit_rep(cpu, 0x20);                                                  // $80:FF7E  REP #$20
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80FF4D, 0x6C));             // $80:FF80  INC $6C
    kit_inc16(cpu, kit_dp_c(cpu, 0x80FF4D, 0x6C));                       // $80:FF82  INC $6C
    KIT_RTS(0x80FF84);                                                   // $80:FF84  RTS
}
