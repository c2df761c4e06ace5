// VBlank handler: the standard VBlank work with the water raster set-up and
// the scene palette DMA; BG2 scrolls at half the camera, its vertical
// value limited to one byte.
//
// stated at: $80:919C JSL $81:8CB0
// stated at: $80:91A0 JSL $81:883F
// stated at: $80:91A4 JSL $81:8A6F
// stated at: $80:91A8 JSR CODE_80A2CD
// stated at: $80:91AB JSR CODE_80B38B
// stated at: $80:91AE JSR CODE_80B749
// stated at: $80:91F4 RTS
//
// precision: instruction
//
//   $80:9196  AD 03 1B     LDA $1B03
//   $80:9199  8D 0B 42     STA $420B
//   $80:919C  22 B0 8C 81  JSL $81:8CB0
//   $80:91A0  22 3F 88 81  JSL $81:883F
//   $80:91A4  22 6F 8A 81  JSL $81:8A6F
//   $80:91A8  20 CD A2     JSR $A2CD
//   $80:91AB  20 8B B3     JSR $B38B
//   $80:91AE  20 49 B7     JSR $B749
//   $80:91B1  E2 20        SEP #$20
//   $80:91B3  AD 1A 05     LDA $051A
//   $80:91B6  8D 00 21     STA $2100
//   $80:91B9  C2 20        REP #$20
//   $80:91BB  E2 20        SEP #$20
//   $80:91BD  AD 8B 08     LDA $088B
//   $80:91C0  8D 0D 21     STA $210D
//   $80:91C3  AD 8C 08     LDA $088C
//   $80:91C6  8D 0D 21     STA $210D
//   $80:91C9  AD 95 08     LDA $0895
//   $80:91CC  8D 0E 21     STA $210E
//   $80:91CF  AD 96 08     LDA $0896
//   $80:91D2  8D 0E 21     STA $210E
//   $80:91D5  C2 20        REP #$20
//   $80:91D7  AD 8B 08     LDA $088B
//   $80:91DA  4A           LSR A
//   $80:91DB  E2 20        SEP #$20
//   $80:91DD  8D 0F 21     STA $210F
//   $80:91E0  EB           XBA
//   $80:91E1  8D 0F 21     STA $210F
//   $80:91E4  C2 20        REP #$20
//   $80:91E6  AD 95 08     LDA $0895
//   $80:91E9  4A           LSR A
//   $80:91EA  E2 20        SEP #$20
//   $80:91EC  8D 10 21     STA $2110
//   $80:91EF  9C 10 21     STZ $2110
//   $80:91F2  C2 20        REP #$20
//   $80:91F4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809196_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809196_M0X0", 0x809196);

    KIT_BLOCK(0x809196, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:9196  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:9199  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x80919C);        // $80:919C  JSL $81:8CB0

    KIT_BLOCK(0x8091A0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x8091A0);          // $80:91A0  JSL $81:883F

    KIT_BLOCK(0x8091A4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x8091A4);                           // $80:91A4  JSL $81:8A6F

    KIT_BLOCK(0x8091A8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x8091A8);                           // $80:91A8  JSR $A2CD

    KIT_BLOCK(0x8091AB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B38B, 0x8091AB);                           // $80:91AB  JSR $B38B

    KIT_BLOCK(0x8091AE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B749, 0x8091AE);                           // $80:91AE  JSR $B749

    KIT_BLOCK(0x8091B1, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:91B1  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:91B3  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:91B6  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:91B9  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:91BB  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:91BD  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:91C0  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:91C3  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:91C6  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:91C9  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:91CC  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:91CF  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:91D2  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:91D5  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:91D7  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:91DA  LSR A
    kit_sep(cpu, 0x20);                                            // $80:91DB  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:91DD  STA $210F
    kit_xba(cpu);                                                  // $80:91E0  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:91E1  STA $210F
    kit_rep(cpu, 0x20);                                            // $80:91E4  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:91E6  LDA $0895
    kit_lsr_a16(cpu);                                              // $80:91E9  LSR A
    kit_sep(cpu, 0x20);                                            // $80:91EA  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:91EC  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                         // $80:91EF  STZ $2110
    kit_rep(cpu, 0x20);                                            // $80:91F2  REP #$20
    KIT_RTS(0x8091F4);                                             // $80:91F4  RTS
}
