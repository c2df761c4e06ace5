// Colour math of the entrance: CGADSUB from byte 0 of its record at $B9:D7AE,
// then the fixed colour of bytes 1-2 through three COLDATA writes (red, green,
// blue).
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $B9:AD17 $3E direct page, not absolute $003E (shortest)
// free bytes: $B9:AD2B $B9:AD3A $B9:AD41 $B9:AD50 $4C direct page, not absolute $004C (shortest)
//
// precision: reconstructed
//
//   $B9:AD17  A5 3E        LDA $3E
//   $B9:AD19  0A           ASL A
//   $B9:AD1A  0A           ASL A
//   $B9:AD1B  AA           TAX
//   $B9:AD1C  BF AE D7 B9  LDA $B9:D7AE,X
//   $B9:AD20  E2 20        SEP #$20
//   $B9:AD22  8D 31 21     STA $2131
//   $B9:AD25  C2 20        REP #$20
//   $B9:AD27  BF AF D7 B9  LDA $B9:D7AF,X
//   $B9:AD2B  85 4C        STA $4C
//   $B9:AD2D  29 1F 00     AND #$001F
//   $B9:AD30  09 20 00     ORA #$0020
//   $B9:AD33  E2 20        SEP #$20
//   $B9:AD35  8D 32 21     STA $2132
//   $B9:AD38  C2 20        REP #$20
//   $B9:AD3A  A5 4C        LDA $4C
//   $B9:AD3C  4A           LSR A
//   $B9:AD3D  4A           LSR A
//   $B9:AD3E  4A           LSR A
//   $B9:AD3F  4A           LSR A
//   $B9:AD40  4A           LSR A
//   $B9:AD41  85 4C        STA $4C
//   $B9:AD43  29 1F 00     AND #$001F
//   $B9:AD46  09 40 00     ORA #$0040
//   $B9:AD49  E2 20        SEP #$20
//   $B9:AD4B  8D 32 21     STA $2132
//   $B9:AD4E  C2 20        REP #$20
//   $B9:AD50  A5 4C        LDA $4C
//   $B9:AD52  4A           LSR A
//   $B9:AD53  4A           LSR A
//   $B9:AD54  4A           LSR A
//   $B9:AD55  4A           LSR A
//   $B9:AD56  4A           LSR A
//   $B9:AD57  29 1F 00     AND #$001F
//   $B9:AD5A  09 80 00     ORA #$0080
//   $B9:AD5D  E2 20        SEP #$20
//   $B9:AD5F  8D 32 21     STA $2132
//   $B9:AD62  C2 20        REP #$20
//   $B9:AD64  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9AD17_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9AD17_M0X0", 0xB9AD17);

    KIT_BLOCK(0xB9AD17, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0xAA, 0xBF, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xBF, 0x85, 0x29, 0x09, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x85, 0x29, 0x09, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x29, 0x09, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB9AD17, 0x3E))); // $B9:AD17  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $B9:AD19  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B9:AD1A  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B9:AD1B  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB9D7AE)));            // $B9:AD1C  LDA $B9:D7AE,X
    kit_sep(cpu, 0x20);                                                  // $B9:AD20  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2131), cpu->a);                          // $B9:AD22  STA $2131
    kit_rep(cpu, 0x20);                                                  // $B9:AD25  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB9D7AF)));  // $B9:AD27  LDA $B9:D7AF,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB9AD17, 0x4C), cpu->a);                // $B9:AD2B  STA $4C
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B9:AD2D  AND #$001F
    kit_ora16(cpu, 0x0020);                                              // $B9:AD30  ORA #$0020
    kit_sep(cpu, 0x20);                                                  // $B9:AD33  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2132), cpu->a);                          // $B9:AD35  STA $2132
    kit_rep(cpu, 0x20);                                                  // $B9:AD38  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB9AD17, 0x4C))); // $B9:AD3A  LDA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:AD3C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:AD3D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:AD3E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:AD3F  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B9:AD40  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB9AD17, 0x4C), cpu->a);                // $B9:AD41  STA $4C
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B9:AD43  AND #$001F
    kit_ora16(cpu, 0x0040);                                              // $B9:AD46  ORA #$0040
    kit_sep(cpu, 0x20);                                                  // $B9:AD49  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2132), cpu->a);                          // $B9:AD4B  STA $2132
    kit_rep(cpu, 0x20);                                                  // $B9:AD4E  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB9AD17, 0x4C))); // $B9:AD50  LDA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:AD52  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:AD53  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:AD54  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B9:AD55  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B9:AD56  LSR A
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B9:AD57  AND #$001F
    kit_ora16(cpu, 0x0080);                                              // $B9:AD5A  ORA #$0080
    kit_sep(cpu, 0x20);                                                  // $B9:AD5D  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2132), cpu->a);                          // $B9:AD5F  STA $2132
    kit_rep(cpu, 0x20);                                                  // $B9:AD62  REP #$20
    KIT_RTL(0xB9AD64);                                                   // $B9:AD64  RTL
}
