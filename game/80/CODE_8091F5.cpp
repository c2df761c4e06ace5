// VBlank handler with three scroll rates: the standard uploads; BG2 follows
// the camera, BG1 scrolls at twice camera x (the extra low bit from bit 15
// of the word below it) and with camera y, BG3 at half camera x and an
// eighth of camera y limited to $1F.
//
// stated at: $80:91F5 LDA
// stated at: $80:91FB JSL $81:8CB0
// stated at: $80:91FF JSL $81:883F
// stated at: $80:9203 JSL $81:8A6F
// stated at: $80:9207 JSR $80:A2CD
// stated at: $80:9277 RTS
//
// precision: instruction
//
//   $80:91F5  AD 03 1B     LDA $1B03
//   $80:91F8  8D 0B 42     STA $420B
//   $80:91FB  22 B0 8C 81  JSL $81:8CB0
//   $80:91FF  22 3F 88 81  JSL $81:883F
//   $80:9203  22 6F 8A 81  JSL $81:8A6F
//   $80:9207  20 CD A2     JSR $A2CD
//   $80:920A  E2 20        SEP #$20
//   $80:920C  AD 1A 05     LDA $051A
//   $80:920F  8D 00 21     STA $2100
//   $80:9212  C2 20        REP #$20
//   $80:9214  E2 20        SEP #$20
//   $80:9216  AD 8B 08     LDA $088B
//   $80:9219  8D 0F 21     STA $210F
//   $80:921C  AD 8C 08     LDA $088C
//   $80:921F  8D 0F 21     STA $210F
//   $80:9222  AD 95 08     LDA $0895
//   $80:9225  8D 10 21     STA $2110
//   $80:9228  AD 96 08     LDA $0896
//   $80:922B  8D 10 21     STA $2110
//   $80:922E  C2 20        REP #$20
//   $80:9230  AD 89 08     LDA $0889
//   $80:9233  0A           ASL A
//   $80:9234  AD 8B 08     LDA $088B
//   $80:9237  2A           ROL A
//   $80:9238  E2 20        SEP #$20
//   $80:923A  8D 0D 21     STA $210D
//   $80:923D  EB           XBA
//   $80:923E  8D 0D 21     STA $210D
//   $80:9241  C2 20        REP #$20
//   $80:9243  AD 8B 08     LDA $088B
//   $80:9246  4A           LSR A
//   $80:9247  E2 20        SEP #$20
//   $80:9249  8D 11 21     STA $2111
//   $80:924C  EB           XBA
//   $80:924D  8D 11 21     STA $2111
//   $80:9250  C2 20        REP #$20
//   $80:9252  AD 95 08     LDA $0895
//   $80:9255  4A           LSR A
//   $80:9256  4A           LSR A
//   $80:9257  4A           LSR A
//   $80:9258  C9 1F 00     CMP #$001F
//   $80:925B  30 03        BMI $9260
//   $80:925D  A9 1F 00     LDA #$001F
//   $80:9260  E2 20        SEP #$20
//   $80:9262  8D 12 21     STA $2112
//   $80:9265  EB           XBA
//   $80:9266  8D 12 21     STA $2112
//   $80:9269  AD 95 08     LDA $0895
//   $80:926C  8D 0E 21     STA $210E
//   $80:926F  AD 96 08     LDA $0896
//   $80:9272  8D 0E 21     STA $210E
//   $80:9275  C2 20        REP #$20
//   $80:9277  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8091F5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8091F5_M0X0", 0x8091F5);

    KIT_BLOCK(0x8091F5, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:91F5  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:91F8  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x8091FB);        // $80:91FB  JSL $81:8CB0

    KIT_BLOCK(0x8091FF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x8091FF);          // $80:91FF  JSL $81:883F

    KIT_BLOCK(0x809203, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x809203);                           // $80:9203  JSL $81:8A6F

    KIT_BLOCK(0x809207, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x809207);                           // $80:9207  JSR $A2CD

    KIT_BLOCK(0x80920A, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAD, 0x2A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    kit_sep(cpu, 0x20);                                            // $80:920A  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:920C  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:920F  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:9212  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:9214  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:9216  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:9219  STA $210F
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:921C  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:921F  STA $210F
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:9222  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:9225  STA $2110
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:9228  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:922B  STA $2110
    kit_rep(cpu, 0x20);                                            // $80:922E  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0889))); // $80:9230  LDA $0889
    kit_asl_a16<kFlagC>(cpu);                                      // $80:9233  ASL A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9234  LDA $088B
    kit_rol_a16(cpu);                                              // $80:9237  ROL A
    kit_sep(cpu, 0x20);                                            // $80:9238  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:923A  STA $210D
    kit_xba(cpu);                                                  // $80:923D  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:923E  STA $210D
    kit_rep(cpu, 0x20);                                            // $80:9241  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9243  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:9246  LSR A
    kit_sep(cpu, 0x20);                                            // $80:9247  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:9249  STA $2111
    kit_xba(cpu);                                                  // $80:924C  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:924D  STA $2111
    kit_rep(cpu, 0x20);                                            // $80:9250  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:9252  LDA $0895
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:9255  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:9256  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:9257  LSR A
    kit_cmp16(cpu, 0x001F);                                        // $80:9258  CMP #$001F
    if (kit_branch(cpu, 0x80920A, cpu->flag_n)) goto block_9260;   // $80:925B  BMI $9260

    KIT_BLOCK(0x80925D, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                        // $80:925D  LDA #$001F

block_9260:
    KIT_BLOCK(0x809260, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:9260  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:9262  STA $2112
    kit_xba<kNoFlags>(cpu);                                        // $80:9265  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:9266  STA $2112
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:9269  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:926C  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:926F  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9272  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:9275  REP #$20
    KIT_RTS(0x809277);                                             // $80:9277  RTS
}
