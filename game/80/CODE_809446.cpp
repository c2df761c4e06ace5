// VBlank handler with a fixed colour: the standard uploads and the fixed
// colour set-up; BG2 follows the camera, BG1 scrolls at twice camera x
// (the extra low bit from bit 15 of the word below it) and with camera y,
// BG3 at half camera x and an eighth of camera y limited to $1F.
//
// stated at: $80:944C JSL $81:8CB0
// stated at: $80:9450 JSL $81:883F
// stated at: $80:9454 JSL $81:8A6F
// stated at: $80:9458 JSR CODE_80A2CD
// stated at: $80:945B JSR CODE_80B375
// stated at: $80:94CB RTS
//
// precision: instruction
//
//   $80:9446  AD 03 1B     LDA $1B03
//   $80:9449  8D 0B 42     STA $420B
//   $80:944C  22 B0 8C 81  JSL $81:8CB0
//   $80:9450  22 3F 88 81  JSL $81:883F
//   $80:9454  22 6F 8A 81  JSL $81:8A6F
//   $80:9458  20 CD A2     JSR $A2CD
//   $80:945B  20 75 B3     JSR $B375
//   $80:945E  E2 20        SEP #$20
//   $80:9460  AD 1A 05     LDA $051A
//   $80:9463  8D 00 21     STA $2100
//   $80:9466  C2 20        REP #$20
//   $80:9468  E2 20        SEP #$20
//   $80:946A  AD 8B 08     LDA $088B
//   $80:946D  8D 0F 21     STA $210F
//   $80:9470  AD 8C 08     LDA $088C
//   $80:9473  8D 0F 21     STA $210F
//   $80:9476  AD 95 08     LDA $0895
//   $80:9479  8D 10 21     STA $2110
//   $80:947C  AD 96 08     LDA $0896
//   $80:947F  8D 10 21     STA $2110
//   $80:9482  C2 20        REP #$20
//   $80:9484  AD 89 08     LDA $0889
//   $80:9487  0A           ASL A
//   $80:9488  AD 8B 08     LDA $088B
//   $80:948B  2A           ROL A
//   $80:948C  E2 20        SEP #$20
//   $80:948E  8D 0D 21     STA $210D
//   $80:9491  EB           XBA
//   $80:9492  8D 0D 21     STA $210D
//   $80:9495  C2 20        REP #$20
//   $80:9497  AD 8B 08     LDA $088B
//   $80:949A  4A           LSR A
//   $80:949B  E2 20        SEP #$20
//   $80:949D  8D 11 21     STA $2111
//   $80:94A0  EB           XBA
//   $80:94A1  8D 11 21     STA $2111
//   $80:94A4  C2 20        REP #$20
//   $80:94A6  AD 95 08     LDA $0895
//   $80:94A9  4A           LSR A
//   $80:94AA  4A           LSR A
//   $80:94AB  4A           LSR A
//   $80:94AC  C9 1F 00     CMP #$001F
//   $80:94AF  30 03        BMI $94B4
//   $80:94B1  A9 1F 00     LDA #$001F
//   $80:94B4  E2 20        SEP #$20
//   $80:94B6  8D 12 21     STA $2112
//   $80:94B9  EB           XBA
//   $80:94BA  8D 12 21     STA $2112
//   $80:94BD  AD 95 08     LDA $0895
//   $80:94C0  8D 0E 21     STA $210E
//   $80:94C3  AD 96 08     LDA $0896
//   $80:94C6  8D 0E 21     STA $210E
//   $80:94C9  C2 20        REP #$20
//   $80:94CB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809446_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809446_M0X0", 0x809446);

    KIT_BLOCK(0x809446, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:9446  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:9449  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x80944C);        // $80:944C  JSL $81:8CB0

    KIT_BLOCK(0x809450, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x809450);          // $80:9450  JSL $81:883F

    KIT_BLOCK(0x809454, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x809454);                           // $80:9454  JSL $81:8A6F

    KIT_BLOCK(0x809458, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x809458);                           // $80:9458  JSR $A2CD

    KIT_BLOCK(0x80945B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B375, 0x80945B);                           // $80:945B  JSR $B375

    KIT_BLOCK(0x80945E, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAD, 0x2A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    kit_sep(cpu, 0x20);                                            // $80:945E  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:9460  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:9463  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:9466  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:9468  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:946A  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:946D  STA $210F
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:9470  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:9473  STA $210F
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:9476  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:9479  STA $2110
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:947C  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:947F  STA $2110
    kit_rep(cpu, 0x20);                                            // $80:9482  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0889))); // $80:9484  LDA $0889
    kit_asl_a16<kFlagC>(cpu);                                      // $80:9487  ASL A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9488  LDA $088B
    kit_rol_a16(cpu);                                              // $80:948B  ROL A
    kit_sep(cpu, 0x20);                                            // $80:948C  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:948E  STA $210D
    kit_xba(cpu);                                                  // $80:9491  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:9492  STA $210D
    kit_rep(cpu, 0x20);                                            // $80:9495  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9497  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:949A  LSR A
    kit_sep(cpu, 0x20);                                            // $80:949B  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:949D  STA $2111
    kit_xba(cpu);                                                  // $80:94A0  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:94A1  STA $2111
    kit_rep(cpu, 0x20);                                            // $80:94A4  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:94A6  LDA $0895
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:94A9  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:94AA  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:94AB  LSR A
    kit_cmp16(cpu, 0x001F);                                        // $80:94AC  CMP #$001F
    if (kit_branch(cpu, 0x80945E, cpu->flag_n)) goto block_94B4;   // $80:94AF  BMI $94B4

    KIT_BLOCK(0x8094B1, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                        // $80:94B1  LDA #$001F

block_94B4:
    KIT_BLOCK(0x8094B4, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:94B4  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:94B6  STA $2112
    kit_xba<kNoFlags>(cpu);                                        // $80:94B9  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:94BA  STA $2112
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:94BD  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:94C0  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:94C3  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:94C6  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:94C9  REP #$20
    KIT_RTS(0x8094CB);                                             // $80:94CB  RTS
}
