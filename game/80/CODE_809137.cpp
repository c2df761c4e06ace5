// VBlank handler: the standard VBlank work with the water-line colour gradient and
// the scene palette DMA; BG2 scrolls at half the camera, its vertical
// value limited to one byte.
//
// stated at: $80:913D JSL $81:8CB0
// stated at: $80:9141 JSL $81:883F
// stated at: $80:9145 JSL $81:8A6F
// stated at: $80:9149 JSR $80:A2CD
// stated at: $80:914C JSR HDMA_SetupWaterlineGradient
// stated at: $80:914F JSR CODE_80B749
// stated at: $80:9195 RTS
//
// precision: instruction
//
//   $80:9137  AD 03 1B     LDA $1B03
//   $80:913A  8D 0B 42     STA $420B
//   $80:913D  22 B0 8C 81  JSL $81:8CB0
//   $80:9141  22 3F 88 81  JSL $81:883F
//   $80:9145  22 6F 8A 81  JSL $81:8A6F
//   $80:9149  20 CD A2     JSR $A2CD
//   $80:914C  20 06 B2     JSR $B206
//   $80:914F  20 49 B7     JSR $B749
//   $80:9152  E2 20        SEP #$20
//   $80:9154  AD 1A 05     LDA $051A
//   $80:9157  8D 00 21     STA $2100
//   $80:915A  C2 20        REP #$20
//   $80:915C  E2 20        SEP #$20
//   $80:915E  AD 8B 08     LDA $088B
//   $80:9161  8D 0D 21     STA $210D
//   $80:9164  AD 8C 08     LDA $088C
//   $80:9167  8D 0D 21     STA $210D
//   $80:916A  AD 95 08     LDA $0895
//   $80:916D  8D 0E 21     STA $210E
//   $80:9170  AD 96 08     LDA $0896
//   $80:9173  8D 0E 21     STA $210E
//   $80:9176  C2 20        REP #$20
//   $80:9178  AD 8B 08     LDA $088B
//   $80:917B  4A           LSR A
//   $80:917C  E2 20        SEP #$20
//   $80:917E  8D 0F 21     STA $210F
//   $80:9181  EB           XBA
//   $80:9182  8D 0F 21     STA $210F
//   $80:9185  C2 20        REP #$20
//   $80:9187  AD 95 08     LDA $0895
//   $80:918A  4A           LSR A
//   $80:918B  E2 20        SEP #$20
//   $80:918D  8D 10 21     STA $2110
//   $80:9190  9C 10 21     STZ $2110
//   $80:9193  C2 20        REP #$20
//   $80:9195  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809137_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809137_M0X0", 0x809137);

    KIT_BLOCK(0x809137, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:9137  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:913A  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x80913D);        // $80:913D  JSL $81:8CB0

    KIT_BLOCK(0x809141, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x809141);          // $80:9141  JSL $81:883F

    KIT_BLOCK(0x809145, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x809145);                           // $80:9145  JSL $81:8A6F

    KIT_BLOCK(0x809149, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x809149);                           // $80:9149  JSR $A2CD

    KIT_BLOCK(0x80914C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::HDMA_SetupWaterlineGradient, 0x80914C);           // $80:914C  JSR $B206

    KIT_BLOCK(0x80914F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B749, 0x80914F);                           // $80:914F  JSR $B749

    KIT_BLOCK(0x809152, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:9152  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:9154  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:9157  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:915A  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:915C  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:915E  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:9161  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:9164  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:9167  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:916A  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:916D  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:9170  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9173  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:9176  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9178  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:917B  LSR A
    kit_sep(cpu, 0x20);                                            // $80:917C  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:917E  STA $210F
    kit_xba(cpu);                                                  // $80:9181  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:9182  STA $210F
    kit_rep(cpu, 0x20);                                            // $80:9185  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:9187  LDA $0895
    kit_lsr_a16(cpu);                                              // $80:918A  LSR A
    kit_sep(cpu, 0x20);                                            // $80:918B  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:918D  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                         // $80:9190  STZ $2110
    kit_rep(cpu, 0x20);                                            // $80:9193  REP #$20
    KIT_RTS(0x809195);                                             // $80:9195  RTS
}
