// VBlank handler: the standard VBlank work with the scene palette DMA; BG2
// scrolls at half the camera x and at an eighth of the camera y, the
// latter limited to $1F.
//
// stated at: $80:9062 JSL $81:8CB0
// stated at: $80:9066 JSL $81:883F
// stated at: $80:906A JSL $81:8A6F
// stated at: $80:906E JSR CODE_80A2CD
// stated at: $80:9071 JSR CODE_80B749
// stated at: $80:90C2 RTS
//
// precision: instruction
//
//   $80:905C  AD 03 1B     LDA $1B03
//   $80:905F  8D 0B 42     STA $420B
//   $80:9062  22 B0 8C 81  JSL $81:8CB0
//   $80:9066  22 3F 88 81  JSL $81:883F
//   $80:906A  22 6F 8A 81  JSL $81:8A6F
//   $80:906E  20 CD A2     JSR $A2CD
//   $80:9071  20 49 B7     JSR $B749
//
//   $80:9074  E2 20        SEP #$20
//   $80:9076  AD 1A 05     LDA $051A
//   $80:9079  8D 00 21     STA $2100
//   $80:907C  C2 20        REP #$20
//   $80:907E  E2 20        SEP #$20
//   $80:9080  AD 8B 08     LDA $088B
//   $80:9083  8D 0D 21     STA $210D
//   $80:9086  AD 8C 08     LDA $088C
//   $80:9089  8D 0D 21     STA $210D
//   $80:908C  AD 95 08     LDA $0895
//   $80:908F  8D 0E 21     STA $210E
//   $80:9092  AD 96 08     LDA $0896
//   $80:9095  8D 0E 21     STA $210E
//   $80:9098  C2 20        REP #$20
//   $80:909A  AD 8B 08     LDA $088B
//   $80:909D  4A           LSR A
//   $80:909E  E2 20        SEP #$20
//   $80:90A0  8D 0F 21     STA $210F
//   $80:90A3  EB           XBA
//   $80:90A4  8D 0F 21     STA $210F
//   $80:90A7  C2 20        REP #$20
//   $80:90A9  AD 95 08     LDA $0895
//   $80:90AC  4A           LSR A
//   $80:90AD  4A           LSR A
//   $80:90AE  4A           LSR A
//   $80:90AF  C9 1F 00     CMP #$001F
//   $80:90B2  30 03        BMI $90B7
//   $80:90B4  A9 1F 00     LDA #$001F
//   $80:90B7  E2 20        SEP #$20
//   $80:90B9  8D 10 21     STA $2110
//   $80:90BC  EB           XBA
//   $80:90BD  8D 10 21     STA $2110
//   $80:90C0  C2 20        REP #$20
//   $80:90C2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80905C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80905C_M0X0", 0x80905C);

    KIT_BLOCK(0x80905C, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:905C  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:905F  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x809062);        // $80:9062  JSL $81:8CB0

    KIT_BLOCK(0x809066, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x809066);          // $80:9066  JSL $81:883F

    KIT_BLOCK(0x80906A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x80906A);                           // $80:906A  JSL $81:8A6F

    KIT_BLOCK(0x80906E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x80906E);                           // $80:906E  JSR $A2CD

    KIT_BLOCK(0x809071, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B749, 0x809071);                           // $80:9071  JSR $B749

    KIT_BLOCK(0x809074, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    kit_sep(cpu, 0x20);                                            // $80:9074  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:9076  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:9079  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:907C  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:907E  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:9080  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:9083  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:9086  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:9089  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:908C  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:908F  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:9092  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9095  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:9098  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:909A  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:909D  LSR A
    kit_sep(cpu, 0x20);                                            // $80:909E  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:90A0  STA $210F
    kit_xba(cpu);                                                  // $80:90A3  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:90A4  STA $210F
    kit_rep(cpu, 0x20);                                            // $80:90A7  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:90A9  LDA $0895
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:90AC  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:90AD  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:90AE  LSR A
    kit_cmp16(cpu, 0x001F);                                        // $80:90AF  CMP #$001F
    if (kit_branch(cpu, 0x809074, cpu->flag_n)) goto block_90B7;   // $80:90B2  BMI $90B7

    KIT_BLOCK(0x8090B4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                        // $80:90B4  LDA #$001F

block_90B7:
    KIT_BLOCK(0x8090B7, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:90B7  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:90B9  STA $2110
    kit_xba(cpu);                                                  // $80:90BC  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:90BD  STA $2110
    kit_rep(cpu, 0x20);                                            // $80:90C0  REP #$20
    KIT_RTS(0x8090C2);                                             // $80:90C2  RTS
}
