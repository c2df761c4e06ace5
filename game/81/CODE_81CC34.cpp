// Loads the mode-7 matrix from Mode7MatrixState: with 8-bit registers
// CODE_81CC64 computes the four value words, then M7A, M7B, M7C and M7D get
// two byte writes each, low byte first, from $ED/$EE, $E9/$EA, $E7/$E8 and
// $E5/$E6; REP #$30 before the RTL. No translated routine calls it.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: $81:CC39 $ED direct page, not absolute $00ED (shortest)
// free bytes: $81:CC3E $EE direct page, not absolute $00EE (shortest)
// free bytes: $81:CC43 $E9 direct page, not absolute $00E9 (shortest)
// free bytes: $81:CC48 $EA direct page, not absolute $00EA (shortest)
// free bytes: $81:CC4D $E7 direct page, not absolute $00E7 (shortest)
// free bytes: $81:CC52 $E8 direct page, not absolute $00E8 (shortest)
// free bytes: $81:CC57 $E5 direct page, not absolute $00E5 (shortest)
// free bytes: $81:CC5C $E6 direct page, not absolute $00E6 (shortest)
// extent: $81:CC34-$CC63, the routine's stated addresses, up to the next label CODE_81CC64
// stated at: $81:CC34 block
// stated at: $81:CC36 JSR CODE_81CC64
// stated at: $81:CC39 block
// stated at: $81:CC63 RTL
//
// precision: reconstructed
//
//   $81:CC34  E2 30        SEP #$30                // cycles 9
//   $81:CC36  20 64 CC     JSR $CC64
//   $81:CC39  A5 ED        LDA $ED                 // cycles 65
//   $81:CC3B  8D 1B 21     STA $211B
//   $81:CC3E  A5 EE        LDA $EE
//   $81:CC40  8D 1B 21     STA $211B
//   $81:CC43  A5 E9        LDA $E9
//   $81:CC45  8D 1C 21     STA $211C
//   $81:CC48  A5 EA        LDA $EA
//   $81:CC4A  8D 1C 21     STA $211C
//   $81:CC4D  A5 E7        LDA $E7
//   $81:CC4F  8D 1D 21     STA $211D
//   $81:CC52  A5 E8        LDA $E8
//   $81:CC54  8D 1D 21     STA $211D
//   $81:CC57  A5 E5        LDA $E5
//   $81:CC59  8D 1E 21     STA $211E
//   $81:CC5C  A5 E6        LDA $E6
//   $81:CC5E  8D 1E 21     STA $211E
//   $81:CC61  C2 30        REP #$30
//   $81:CC63  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CC34_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CC34_M0X0", 0x81CC34);

    KIT_BLOCK(0x81CC34, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW8, {0x20}));
    kit_sep(cpu, 0x30);                                                  // $81:CC34  SEP #$30
    KIT_JSR(lbl::CODE_81CC64, 0x81CC36);                                 // $81:CC36  JSR $CC64

    KIT_BLOCK(0x81CC39, kit_cycles(kW8, kW8, {0xA5, 0x8D, 0xA5, 0x8D, 0xA5, 0x8D, 0xA5, 0x8D, 0xA5, 0x8D, 0xA5, 0x8D, 0xA5, 0x8D, 0xA5, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC39, 0xED))); // $81:CC39  LDA $ED
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->a);                          // $81:CC3B  STA $211B
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC39, 0xEE))); // $81:CC3E  LDA $EE
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->a);                          // $81:CC40  STA $211B
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC39, 0xE9))); // $81:CC43  LDA $E9
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $81:CC45  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC39, 0xEA))); // $81:CC48  LDA $EA
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $81:CC4A  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC39, 0xE7))); // $81:CC4D  LDA $E7
    kit_wr8(cpu, kit_abs(cpu, 0x211D), cpu->a);                          // $81:CC4F  STA $211D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC39, 0xE8))); // $81:CC52  LDA $E8
    kit_wr8(cpu, kit_abs(cpu, 0x211D), cpu->a);                          // $81:CC54  STA $211D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC39, 0xE5))); // $81:CC57  LDA $E5
    kit_wr8(cpu, kit_abs(cpu, 0x211E), cpu->a);                          // $81:CC59  STA $211E
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC39, 0xE6)));          // $81:CC5C  LDA $E6
    kit_wr8(cpu, kit_abs(cpu, 0x211E), cpu->a);                          // $81:CC5E  STA $211E
    kit_rep(cpu, 0x30);                                                  // $81:CC61  REP #$30
    KIT_RTL(0x81CC63);                                                   // $81:CC63  RTL
}
