// VBlank handler with the colours 1-15 DMA: the standard VBlank work and
// CODE_80B490; the brightness, BG1 at the camera, BG3 at half camera x, then
// the words $0895 and $0896 stored as words to $2112 (BG3 vertical and BG4
// horizontal).
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: none
// stated at: $80:8FFE block
// stated at: $80:9008 block
// stated at: $80:900C block
// stated at: $80:9010 block
// stated at: $80:9010 JSR CODE_80A2CD
// stated at: $80:9013 block
// stated at: $80:9013 JSR CODE_80B490
// stated at: $80:9016 block
// stated at: $80:905B RTS
//
// precision: reconstructed
//
//   $80:8FFE  AD 03 1B     LDA $1B03
//   $80:9001  8D 0B 42     STA $420B
//   $80:9004  22 B0 8C 81  JSL $81:8CB0
//   $80:9008  22 3F 88 81  JSL $81:883F
//   $80:900C  22 6F 8A 81  JSL $81:8A6F
//   $80:9010  20 CD A2     JSR $A2CD
//
//   $80:9013  20 90 B4     JSR $B490
//   $80:9016  E2 20        SEP #$20
//   $80:9018  AD 1A 05     LDA $051A
//   $80:901B  8D 00 21     STA $2100
//   $80:901E  C2 20        REP #$20
//   $80:9020  E2 20        SEP #$20
//   $80:9022  AD 8B 08     LDA $088B
//   $80:9025  8D 0D 21     STA $210D
//   $80:9028  AD 8C 08     LDA $088C
//   $80:902B  8D 0D 21     STA $210D
//   $80:902E  AD 95 08     LDA $0895
//   $80:9031  8D 0E 21     STA $210E
//   $80:9034  AD 96 08     LDA $0896
//   $80:9037  8D 0E 21     STA $210E
//   $80:903A  C2 20        REP #$20
//   $80:903C  AD 8B 08     LDA $088B
//   $80:903F  4A           LSR A
//   $80:9040  E2 20        SEP #$20
//   $80:9042  8D 11 21     STA $2111
//   $80:9045  EB           XBA
//   $80:9046  8D 11 21     STA $2111
//   $80:9049  C2 20        REP #$20
//   $80:904B  AD 95 08     LDA $0895
//   $80:904E  8D 12 21     STA $2112
//   $80:9051  AD 96 08     LDA $0896
//   $80:9054  8D 12 21     STA $2112
//   $80:9057  C2 20        REP #$20
//   $80:9059  C2 20        REP #$20
//   $80:905B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808FFE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808FFE_M0X0", 0x808FFE);

    KIT_BLOCK(0x808FFE, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:8FFE  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:9001  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x809004);        // $80:9004  JSL $81:8CB0

    KIT_BLOCK(0x809008, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x809008);          // $80:9008  JSL $81:883F

    KIT_BLOCK(0x80900C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x80900C);                           // $80:900C  JSL $81:8A6F

    KIT_BLOCK(0x809010, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x809010);                           // $80:9010  JSR $A2CD

    KIT_BLOCK(0x809013, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B490, 0x809013);                           // $80:9013  JSR $B490

    KIT_BLOCK(0x809016, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xC2, 0xC2, 0x60}));
    kit_sep(cpu, 0x20);                                            // $80:9016  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:9018  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:901B  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:901E  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:9020  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:9022  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:9025  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:9028  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:902B  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:902E  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9031  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:9034  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9037  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:903A  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:903C  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:903F  LSR A
    kit_sep(cpu, 0x20);                                            // $80:9040  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:9042  STA $2111
    kit_xba(cpu);                                                  // $80:9045  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:9046  STA $2111
    kit_rep(cpu, 0x20);                                            // $80:9049  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:904B  LDA $0895
    kit_wr16(cpu, kit_abs(cpu, 0x2112), cpu->a);                   // $80:904E  STA $2112
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0896)));           // $80:9051  LDA $0896
    kit_wr16(cpu, kit_abs(cpu, 0x2112), cpu->a);                   // $80:9054  STA $2112
    kit_rep(cpu, 0x20);                                            // $80:9057  REP #$20
    kit_rep(cpu, 0x20);                                            // $80:9059  REP #$20
    KIT_RTS(0x80905B);                                             // $80:905B  RTS
}
