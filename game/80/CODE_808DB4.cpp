// VBlank handler: the standard VBlank work, then the table addresses of
// HDMA channels 5 and 6 from $1DF5 and $1DF7; the brightness, BG1 at the
// camera, BG2 at half camera x, BG3 at one and a half camera x, BG2
// vertically at $FFFF and BG3 vertically at the camera y.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: none
// extent: $80:8DB4-$8E37, the routine's stated addresses, up to the next label CODE_808E38
// stated at: $80:8DB4 block
// stated at: $80:8DBE block
// stated at: $80:8DC2 block
// stated at: $80:8DC6 block
// stated at: $80:8DC9 block
// stated at: $80:8DC9 LDA
// stated at: $80:8E37 RTS
//
// precision: reconstructed
//
//   $80:8DB4  AD 03 1B     LDA $1B03
//   $80:8DB7  8D 0B 42     STA $420B
//   $80:8DBA  22 B0 8C 81  JSL $81:8CB0
//   $80:8DBE  22 3F 88 81  JSL $81:883F
//   $80:8DC2  22 6F 8A 81  JSL $81:8A6F
//   $80:8DC6  20 CD A2     JSR $A2CD
//
//   $80:8DC9  AD F5 1D     LDA $1DF5
//   $80:8DCC  8D 52 43     STA $4352
//   $80:8DCF  AD F7 1D     LDA $1DF7
//   $80:8DD2  8D 62 43     STA $4362
//   $80:8DD5  E2 20        SEP #$20
//   $80:8DD7  AD 1A 05     LDA $051A
//   $80:8DDA  8D 00 21     STA $2100
//   $80:8DDD  C2 20        REP #$20
//   $80:8DDF  E2 20        SEP #$20
//   $80:8DE1  AD 8B 08     LDA $088B
//   $80:8DE4  8D 0D 21     STA $210D
//   $80:8DE7  AD 8C 08     LDA $088C
//   $80:8DEA  8D 0D 21     STA $210D
//   $80:8DED  AD 95 08     LDA $0895
//   $80:8DF0  8D 0E 21     STA $210E
//   $80:8DF3  AD 96 08     LDA $0896
//   $80:8DF6  8D 0E 21     STA $210E
//   $80:8DF9  C2 20        REP #$20
//   $80:8DFB  AD 8B 08     LDA $088B
//   $80:8DFE  4A           LSR A
//   $80:8DFF  E2 20        SEP #$20
//   $80:8E01  8D 0F 21     STA $210F
//   $80:8E04  EB           XBA
//   $80:8E05  8D 0F 21     STA $210F
//   $80:8E08  C2 20        REP #$20
//   $80:8E0A  AD 8B 08     LDA $088B
//   $80:8E0D  4A           LSR A
//   $80:8E0E  18           CLC
//   $80:8E0F  6D 8B 08     ADC $088B
//   $80:8E12  E2 20        SEP #$20
//   $80:8E14  8D 11 21     STA $2111
//   $80:8E17  EB           XBA
//   $80:8E18  8D 11 21     STA $2111
//   $80:8E1B  C2 20        REP #$20
//   $80:8E1D  A9 FF FF     LDA #$FFFF
//   $80:8E20  E2 20        SEP #$20
//   $80:8E22  8D 10 21     STA $2110
//   $80:8E25  EB           XBA
//   $80:8E26  8D 10 21     STA $2110
//   $80:8E29  AD 95 08     LDA $0895
//   $80:8E2C  8D 12 21     STA $2112
//   $80:8E2F  AD 96 08     LDA $0896
//   $80:8E32  8D 12 21     STA $2112
//   $80:8E35  C2 20        REP #$20
//   $80:8E37  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808DB4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808DB4_M0X0", 0x808DB4);

    KIT_BLOCK(0x808DB4, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:8DB4  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:8DB7  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x808DBA);        // $80:8DBA  JSL $81:8CB0

    KIT_BLOCK(0x808DBE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x808DBE);          // $80:8DBE  JSL $81:883F

    KIT_BLOCK(0x808DC2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x808DC2);                           // $80:8DC2  JSL $81:8A6F

    KIT_BLOCK(0x808DC6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x808DC6);                           // $80:8DC6  JSR $A2CD

    KIT_BLOCK(0x808DC9, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x18, 0x6D, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5))); // $80:8DC9  LDA $1DF5
    kit_wr16(cpu, kit_abs(cpu, 0x4352), cpu->a);                   // $80:8DCC  STA $4352
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));           // $80:8DCF  LDA $1DF7
    kit_wr16(cpu, kit_abs(cpu, 0x4362), cpu->a);                   // $80:8DD2  STA $4362
    kit_sep(cpu, 0x20);                                            // $80:8DD5  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:8DD7  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:8DDA  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:8DDD  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:8DDF  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:8DE1  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8DE4  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:8DE7  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8DEA  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:8DED  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8DF0  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:8DF3  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8DF6  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:8DF9  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:8DFB  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:8DFE  LSR A
    kit_sep(cpu, 0x20);                                            // $80:8DFF  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8E01  STA $210F
    kit_xba(cpu);                                                  // $80:8E04  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8E05  STA $210F
    kit_rep(cpu, 0x20);                                            // $80:8E08  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:8E0A  LDA $088B
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8E0D  LSR A
    kit_clc(cpu);                                                  // $80:8E0E  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));           // $80:8E0F  ADC $088B
    kit_sep(cpu, 0x20);                                            // $80:8E12  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:8E14  STA $2111
    kit_xba(cpu);                                                  // $80:8E17  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:8E18  STA $2111
    kit_rep(cpu, 0x20);                                            // $80:8E1B  REP #$20
    kit_lda16(cpu, 0xFFFF);                                        // $80:8E1D  LDA #$FFFF
    kit_sep(cpu, 0x20);                                            // $80:8E20  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8E22  STA $2110
    kit_xba<kNoFlags>(cpu);                                        // $80:8E25  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8E26  STA $2110
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:8E29  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:8E2C  STA $2112
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:8E2F  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:8E32  STA $2112
    kit_rep(cpu, 0x20);                                            // $80:8E35  REP #$20
    KIT_RTS(0x808E37);                                             // $80:8E37  RTS
}
