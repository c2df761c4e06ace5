// VBlank handler with a second layer: the standard uploads with the second
// layer's tilemap column and row first; BG1 and BG2 follow the camera,
// BG3 scrolls at half of it.
//
// stated at: $80:90C9 JSL $81:8CB0
// stated at: $80:90CD JSL CODE_8188A8
// stated at: $80:90D1 JSL CODE_818AE9
// stated at: $80:90D5 JSL $81:883F
// stated at: $80:90D9 JSL $81:8A6F
// stated at: $80:90DD JSR $80:A2CD
// stated at: $80:9136 RTS
//
// precision: instruction
//
//   $80:90C3  AD 03 1B     LDA $1B03
//   $80:90C6  8D 0B 42     STA $420B
//   $80:90C9  22 B0 8C 81  JSL $81:8CB0
//   $80:90CD  22 A8 88 81  JSL $81:88A8
//   $80:90D1  22 E9 8A 81  JSL $81:8AE9
//   $80:90D5  22 3F 88 81  JSL $81:883F
//   $80:90D9  22 6F 8A 81  JSL $81:8A6F
//   $80:90DD  20 CD A2     JSR $A2CD
//   $80:90E0  E2 20        SEP #$20
//   $80:90E2  AD 1A 05     LDA $051A
//   $80:90E5  8D 00 21     STA $2100
//   $80:90E8  C2 20        REP #$20
//   $80:90EA  AD 8B 08     LDA $088B
//   $80:90ED  E2 20        SEP #$20
//   $80:90EF  8D 0D 21     STA $210D
//   $80:90F2  EB           XBA
//   $80:90F3  8D 0D 21     STA $210D
//   $80:90F6  EB           XBA
//   $80:90F7  8D 0F 21     STA $210F
//   $80:90FA  EB           XBA
//   $80:90FB  8D 0F 21     STA $210F
//   $80:90FE  AD 95 08     LDA $0895
//   $80:9101  8D 0E 21     STA $210E
//   $80:9104  AD 96 08     LDA $0896
//   $80:9107  8D 0E 21     STA $210E
//   $80:910A  AD 95 08     LDA $0895
//   $80:910D  8D 10 21     STA $2110
//   $80:9110  AD 96 08     LDA $0896
//   $80:9113  8D 10 21     STA $2110
//   $80:9116  C2 20        REP #$20
//   $80:9118  AD 8B 08     LDA $088B
//   $80:911B  4A           LSR A
//   $80:911C  E2 20        SEP #$20
//   $80:911E  8D 11 21     STA $2111
//   $80:9121  EB           XBA
//   $80:9122  8D 11 21     STA $2111
//   $80:9125  C2 20        REP #$20
//   $80:9127  AD 95 08     LDA $0895
//   $80:912A  4A           LSR A
//   $80:912B  E2 20        SEP #$20
//   $80:912D  8D 12 21     STA $2112
//   $80:9130  EB           XBA
//   $80:9131  8D 12 21     STA $2112
//   $80:9134  C2 20        REP #$20
//   $80:9136  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8090C3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8090C3_M0X0", 0x8090C3);

    KIT_BLOCK(0x8090C3, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:90C3  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:90C6  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x8090C9);        // $80:90C9  JSL $81:8CB0

    KIT_BLOCK(0x8090CD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_8188A8, 0x8090CD);                           // $80:90CD  JSL $81:88A8

    KIT_BLOCK(0x8090D1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818AE9, 0x8090D1);                           // $80:90D1  JSL $81:8AE9

    KIT_BLOCK(0x8090D5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x8090D5);          // $80:90D5  JSL $81:883F

    KIT_BLOCK(0x8090D9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x8090D9);                           // $80:90D9  JSL $81:8A6F

    KIT_BLOCK(0x8090DD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x8090DD);                           // $80:90DD  JSR $A2CD

    KIT_BLOCK(0x8090E0, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xEB, 0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:90E0  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:90E2  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:90E5  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:90E8  REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));           // $80:90EA  LDA $088B
    kit_sep(cpu, 0x20);                                            // $80:90ED  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:90EF  STA $210D
    kit_xba<kNoFlags>(cpu);                                        // $80:90F2  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:90F3  STA $210D
    kit_xba<kNoFlags>(cpu);                                        // $80:90F6  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:90F7  STA $210F
    kit_xba<kNoFlags>(cpu);                                        // $80:90FA  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:90FB  STA $210F
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:90FE  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9101  STA $210E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));   // $80:9104  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9107  STA $210E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:910A  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:910D  STA $2110
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:9110  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:9113  STA $2110
    kit_rep(cpu, 0x20);                                            // $80:9116  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9118  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:911B  LSR A
    kit_sep(cpu, 0x20);                                            // $80:911C  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:911E  STA $2111
    kit_xba(cpu);                                                  // $80:9121  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:9122  STA $2111
    kit_rep(cpu, 0x20);                                            // $80:9125  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:9127  LDA $0895
    kit_lsr_a16(cpu);                                              // $80:912A  LSR A
    kit_sep(cpu, 0x20);                                            // $80:912B  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:912D  STA $2112
    kit_xba(cpu);                                                  // $80:9130  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:9131  STA $2112
    kit_rep(cpu, 0x20);                                            // $80:9134  REP #$20
    KIT_RTS(0x809136);                                             // $80:9136  RTS
}
