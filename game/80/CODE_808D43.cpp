// VBlank handler: the standard VBlank work, then the colour-buffer upload
// and scroll-table refresh (CODE_808C08); the brightness, BG1 at the camera,
// BG2 at half camera x and an eighth of camera y, BG3 vertically at $1DF7
// and BG3SC from $1DF9.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: none
// extent: $80:8D43-$8DB3, the routine's stated addresses, up to the next label CODE_808DB4
// stated at: $80:8D43 block
// stated at: $80:8D4D block
// stated at: $80:8D51 block
// stated at: $80:8D55 block
// stated at: $80:8D58 block
// stated at: $80:8D5B block
// stated at: $80:8DB3 RTS
//
// precision: reconstructed
//
//   $80:8D43  AD 03 1B     LDA $1B03
//   $80:8D46  8D 0B 42     STA $420B
//   $80:8D49  22 B0 8C 81  JSL $81:8CB0
//   $80:8D4D  22 3F 88 81  JSL $81:883F
//   $80:8D51  22 6F 8A 81  JSL $81:8A6F
//   $80:8D55  20 CD A2     JSR $A2CD
//
//   $80:8D58  20 08 8C     JSR $8C08
//   $80:8D5B  E2 20        SEP #$20
//   $80:8D5D  AD 1A 05     LDA $051A
//   $80:8D60  8D 00 21     STA $2100
//   $80:8D63  C2 20        REP #$20
//   $80:8D65  E2 20        SEP #$20
//   $80:8D67  AD 8B 08     LDA $088B
//   $80:8D6A  8D 0D 21     STA $210D
//   $80:8D6D  AD 8C 08     LDA $088C
//   $80:8D70  8D 0D 21     STA $210D
//   $80:8D73  AD 95 08     LDA $0895
//   $80:8D76  8D 0E 21     STA $210E
//   $80:8D79  AD 96 08     LDA $0896
//   $80:8D7C  8D 0E 21     STA $210E
//   $80:8D7F  C2 20        REP #$20
//   $80:8D81  AD 8B 08     LDA $088B
//   $80:8D84  4A           LSR A
//   $80:8D85  E2 20        SEP #$20
//   $80:8D87  8D 0F 21     STA $210F
//   $80:8D8A  EB           XBA
//   $80:8D8B  8D 0F 21     STA $210F
//   $80:8D8E  C2 20        REP #$20
//   $80:8D90  AD 95 08     LDA $0895
//   $80:8D93  4A           LSR A
//   $80:8D94  4A           LSR A
//   $80:8D95  4A           LSR A
//   $80:8D96  E2 20        SEP #$20
//   $80:8D98  8D 10 21     STA $2110
//   $80:8D9B  EB           XBA
//   $80:8D9C  8D 10 21     STA $2110
//   $80:8D9F  AD F7 1D     LDA $1DF7
//   $80:8DA2  8D 12 21     STA $2112
//   $80:8DA5  AD F8 1D     LDA $1DF8
//   $80:8DA8  8D 12 21     STA $2112
//   $80:8DAB  AD F9 1D     LDA $1DF9
//   $80:8DAE  8D 09 21     STA $2109
//   $80:8DB1  C2 20        REP #$20
//   $80:8DB3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808D43_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808D43_M0X0", 0x808D43);

    KIT_BLOCK(0x808D43, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:8D43  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:8D46  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x808D49);        // $80:8D49  JSL $81:8CB0

    KIT_BLOCK(0x808D4D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x808D4D);          // $80:8D4D  JSL $81:883F

    KIT_BLOCK(0x808D51, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x808D51);                           // $80:8D51  JSL $81:8A6F

    KIT_BLOCK(0x808D55, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x808D55);                           // $80:8D55  JSR $A2CD

    KIT_BLOCK(0x808D58, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_808C08, 0x808D58);                           // $80:8D58  JSR $8C08

    KIT_BLOCK(0x808D5B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:8D5B  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:8D5D  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:8D60  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:8D63  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:8D65  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:8D67  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8D6A  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:8D6D  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8D70  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:8D73  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8D76  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:8D79  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8D7C  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:8D7F  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:8D81  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:8D84  LSR A
    kit_sep(cpu, 0x20);                                            // $80:8D85  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8D87  STA $210F
    kit_xba(cpu);                                                  // $80:8D8A  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8D8B  STA $210F
    kit_rep(cpu, 0x20);                                            // $80:8D8E  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:8D90  LDA $0895
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8D93  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8D94  LSR A
    kit_lsr_a16(cpu);                                              // $80:8D95  LSR A
    kit_sep(cpu, 0x20);                                            // $80:8D96  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8D98  STA $2110
    kit_xba<kNoFlags>(cpu);                                        // $80:8D9B  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8D9C  STA $2110
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF7)));   // $80:8D9F  LDA $1DF7
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:8DA2  STA $2112
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF8)));   // $80:8DA5  LDA $1DF8
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:8DA8  STA $2112
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF9)));             // $80:8DAB  LDA $1DF9
    kit_wr8(cpu, kit_abs(cpu, 0x2109), cpu->a);                    // $80:8DAE  STA $2109
    kit_rep(cpu, 0x20);                                            // $80:8DB1  REP #$20
    KIT_RTS(0x808DB3);                                             // $80:8DB3  RTS
}
