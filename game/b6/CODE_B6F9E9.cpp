// Counter-to-decimal-digits conversion: the shown count $0529 takes
// BananaCount, and the hardware divider (CODE_B6FA16, divisor 10, twice)
// gives the ones, tens and hundreds bytes $052B, $052C, $052D (the last
// count / 100 mod 256). $052E is not written. X = 10 after.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and its end at $B6:FA15 fix the instruction lengths.
//
// extent: $B6:F9E9-$FA15, the routine's stated addresses
// free bytes: none
// stated at: $B6:F9F2 JSR CODE_B6FA16
// stated at: $B6:F9F5 block
// stated at: $B6:FA02 JSR CODE_B6FA16
// stated at: $B6:FA05 block
//
// precision: reconstructed
//
//   $B6:F9E9  AD 7B 05     LDA $057B
//   $B6:F9EC  8D 29 05     STA $0529
//   $B6:F9EF  A2 0A 00     LDX #$000A
//   $B6:F9F2  20 16 FA     JSR $FA16
//   $B6:F9F5  AD 16 42     LDA $4216
//   $B6:F9F8  E2 20        SEP #$20
//   $B6:F9FA  8D 2B 05     STA $052B
//   $B6:F9FD  C2 20        REP #$20
//   $B6:F9FF  AD 14 42     LDA $4214
//   $B6:FA02  20 16 FA     JSR $FA16
//   $B6:FA05  E2 20        SEP #$20
//   $B6:FA07  AD 16 42     LDA $4216
//   $B6:FA0A  8D 2C 05     STA $052C
//   $B6:FA0D  AD 14 42     LDA $4214
//   $B6:FA10  8D 2D 05     STA $052D
//   $B6:FA13  C2 20        REP #$20
//   $B6:FA15  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F9E9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F9E9_M0X0", 0xB6F9E9);

    KIT_BLOCK(0xB6F9E9, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0xA2, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B))); // $B6:F9E9  LDA $057B
    kit_wr16(cpu, kit_abs(cpu, 0x0529), cpu->a);                   // $B6:F9EC  STA $0529
    kit_ldx16(cpu, 0x000A);                                        // $B6:F9EF  LDX #$000A
    KIT_JSR(lbl::CODE_B6FA16, 0xB6F9F2);                           // $B6:F9F2  JSR $FA16

    KIT_BLOCK(0xB6F9F5, kit_cycles(kW16, kW16, {0xAD, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));           // $B6:F9F5  LDA $4216
    kit_sep(cpu, 0x20);                                            // $B6:F9F8  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x052B), cpu->a);                    // $B6:F9FA  STA $052B
    kit_rep(cpu, 0x20);                                            // $B6:F9FD  REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));           // $B6:F9FF  LDA $4214
    KIT_JSR(lbl::CODE_B6FA16, 0xB6FA02);                           // $B6:FA02  JSR $FA16

    KIT_BLOCK(0xB6FA05, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $B6:FA05  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4216)));   // $B6:FA07  LDA $4216
    kit_wr8(cpu, kit_abs(cpu, 0x052C), cpu->a);                    // $B6:FA0A  STA $052C
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4214)));             // $B6:FA0D  LDA $4214
    kit_wr8(cpu, kit_abs(cpu, 0x052D), cpu->a);                    // $B6:FA10  STA $052D
    kit_rep(cpu, 0x20);                                            // $B6:FA13  REP #$20
    KIT_RTS(0xB6FA15);                                             // $B6:FA15  RTS
}
