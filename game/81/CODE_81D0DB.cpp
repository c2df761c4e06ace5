// Fixed tint steps of colour 15 of a hero's sprite palette row: X = the
// hero's slot offset. The row p is bits 1-3 of the high byte of the
// attribute word at $0C69 + X (XBA, AND #$000E gives 2p); 32p goes to dp $4C
// and X = 64p + 32p = 96p. The colour-15 entry of row p in FadeChannelSteps
// becomes red $FFC0, green $FFFC, blue $FF80, in that order. Leaves A =
// $FF80, X = 96p.
//
// Bytes assembled from the routine's steps. The word table of the level
// flags (one word per entrance) starts at $81:D102, right after the RTS, so
// the routine ends at $81:D101.
//
// extent: $81:D0DB-$D101, the routine's stated code, ending before the stated base $81:D102 of LevelFlagsTable
// free bytes: $81:D0E6 $81:D0E9 $4C direct page, not absolute $004C (shortest)
// free bytes: $81:D0E9 ADC $4C with no CLC before it: the last ASL A shifts out bit 15 of 32p, which is 0 since
// 32p is at most 224, so the carry is clear (shortest)
//
// precision: reconstructed
//
//   $81:D0DB  BD 69 0C     LDA $0C69,X
//   $81:D0DE  EB           XBA
//   $81:D0DF  29 0E 00     AND #$000E
//   $81:D0E2  0A           ASL A
//   $81:D0E3  0A           ASL A
//   $81:D0E4  0A           ASL A
//   $81:D0E5  0A           ASL A
//   $81:D0E6  85 4C        STA $4C
//   $81:D0E8  0A           ASL A
//   $81:D0E9  65 4C        ADC $4C
//   $81:D0EB  AA           TAX
//   $81:D0EC  A9 C0 FF     LDA #$FFC0
//   $81:D0EF  9F B2 0D 7F  STA $7F:0DB2,X
//   $81:D0F3  A9 FC FF     LDA #$FFFC
//   $81:D0F6  9F B4 0D 7F  STA $7F:0DB4,X
//   $81:D0FA  A9 80 FF     LDA #$FF80
//   $81:D0FD  9F B6 0D 7F  STA $7F:0DB6,X
//   $81:D101  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D0DB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D0DB_M0X0", 0x81D0DB);

    KIT_BLOCK(0x81D0DB, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0x0A, 0x65, 0xAA, 0xA9, 0x9F, 0xA9, 0x9F, 0xA9, 0x9F, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D0DB, 0x0C69))); // $81:D0DB  LDA $0C69,X
    kit_xba<kNoFlags>(cpu);                                              // $81:D0DE  XBA
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $81:D0DF  AND #$000E
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D0E2  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D0E3  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D0E4  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D0E5  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D0DB, 0x4C), cpu->a);                // $81:D0E6  STA $4C
    kit_asl_a16<kFlagC>(cpu);                                            // $81:D0E8  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D0DB, 0x4C))); // $81:D0E9  ADC $4C
    kit_tax16<kNoFlags>(cpu);                                            // $81:D0EB  TAX
    kit_lda16<kNoFlags>(cpu, 0xFFC0);                                    // $81:D0EC  LDA #$FFC0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0DB2), cpu->a);                    // $81:D0EF  STA $7F:0DB2,X
    kit_lda16<kNoFlags>(cpu, 0xFFFC);                                    // $81:D0F3  LDA #$FFFC
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0DB4), cpu->a);                    // $81:D0F6  STA $7F:0DB4,X
    kit_lda16(cpu, 0xFF80);                                              // $81:D0FA  LDA #$FF80
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0DB6), cpu->a);                    // $81:D0FD  STA $7F:0DB6,X
    KIT_RTS(0x81D101);                                                   // $81:D101  RTS
}
