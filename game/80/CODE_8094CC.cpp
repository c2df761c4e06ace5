// VBlank handler with parallax layers: the standard VBlank work; BG2 at half
// camera x and an eighth of camera y limited to $1F, BG3 at a quarter of
// camera x and at 0 vertically, each within one byte.
//
// The instructions are the description's, all but the REP #$20 and SEP #$20
// at $80:94E9, which its steps do not give: the RTS it states at $80:9542
// leaves those four bytes, and the bank's other VBlank handlers put that
// pair right after the INIDISP store.
//
// free bytes: $80:94E9-$94EC REP #$20 and at once SEP #$20 after the INIDISP store (bank form: CODE_80905C)
// stated at: $80:94D2 JSL $81:8CB0
// stated at: $80:94D6 JSL $81:883F
// stated at: $80:94DA JSL $81:8A6F
// stated at: $80:94DE JSR $80:A2CD
// stated at: $80:9542 RTS
//
// precision: reconstructed
//
//   $80:94CC  AD 03 1B     LDA $1B03
//   $80:94CF  8D 0B 42     STA $420B
//   $80:94D2  22 B0 8C 81  JSL $81:8CB0
//   $80:94D6  22 3F 88 81  JSL $81:883F
//   $80:94DA  22 6F 8A 81  JSL $81:8A6F
//   $80:94DE  20 CD A2     JSR $A2CD
//   $80:94E1  E2 20        SEP #$20
//   $80:94E3  AD 1A 05     LDA $051A
//   $80:94E6  8D 00 21     STA $2100
//   $80:94E9  C2 20        REP #$20
//   $80:94EB  E2 20        SEP #$20
//   $80:94ED  AD 8B 08     LDA $088B
//   $80:94F0  8D 0D 21     STA $210D
//   $80:94F3  AD 8C 08     LDA $088C
//   $80:94F6  8D 0D 21     STA $210D
//   $80:94F9  AD 95 08     LDA $0895
//   $80:94FC  8D 0E 21     STA $210E
//   $80:94FF  AD 96 08     LDA $0896
//   $80:9502  8D 0E 21     STA $210E
//   $80:9505  C2 20        REP #$20
//   $80:9507  AD 8B 08     LDA $088B
//   $80:950A  4A           LSR A
//   $80:950B  E2 20        SEP #$20
//   $80:950D  8D 0F 21     STA $210F
//   $80:9510  9C 0F 21     STZ $210F
//   $80:9513  C2 20        REP #$20
//   $80:9515  AD 8B 08     LDA $088B
//   $80:9518  4A           LSR A
//   $80:9519  4A           LSR A
//   $80:951A  E2 20        SEP #$20
//   $80:951C  8D 11 21     STA $2111
//   $80:951F  9C 11 21     STZ $2111
//   $80:9522  C2 20        REP #$20
//   $80:9524  AD 95 08     LDA $0895
//   $80:9527  4A           LSR A
//   $80:9528  4A           LSR A
//   $80:9529  4A           LSR A
//   $80:952A  C9 1F 00     CMP #$001F
//   $80:952D  30 03        BMI $9532
//   $80:952F  A9 1F 00     LDA #$001F
//   $80:9532  E2 20        SEP #$20
//   $80:9534  8D 10 21     STA $2110
//   $80:9537  9C 10 21     STZ $2110
//   $80:953A  9C 12 21     STZ $2112
//   $80:953D  9C 12 21     STZ $2112
//   $80:9540  C2 20        REP #$20
//   $80:9542  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8094CC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8094CC_M0X0", 0x8094CC);

    KIT_BLOCK(0x8094CC, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:94CC  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:94CF  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x8094D2);        // $80:94D2  JSL $81:8CB0

    KIT_BLOCK(0x8094D6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x8094D6);          // $80:94D6  JSL $81:883F

    KIT_BLOCK(0x8094DA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x8094DA);                           // $80:94DA  JSL $81:8A6F

    KIT_BLOCK(0x8094DE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x8094DE);                           // $80:94DE  JSR $A2CD

    KIT_BLOCK(0x8094E1, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    kit_sep(cpu, 0x20);                                            // $80:94E1  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:94E3  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:94E6  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:94E9  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:94EB  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:94ED  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:94F0  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:94F3  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:94F6  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:94F9  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:94FC  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:94FF  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9502  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:9505  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9507  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:950A  LSR A
    kit_sep(cpu, 0x20);                                            // $80:950B  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:950D  STA $210F
    kit_wr8(cpu, kit_abs(cpu, 0x210F), 0);                         // $80:9510  STZ $210F
    kit_rep(cpu, 0x20);                                            // $80:9513  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9515  LDA $088B
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:9518  LSR A
    kit_lsr_a16(cpu);                                              // $80:9519  LSR A
    kit_sep(cpu, 0x20);                                            // $80:951A  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:951C  STA $2111
    kit_wr8(cpu, kit_abs(cpu, 0x2111), 0);                         // $80:951F  STZ $2111
    kit_rep(cpu, 0x20);                                            // $80:9522  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:9524  LDA $0895
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:9527  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:9528  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:9529  LSR A
    kit_cmp16(cpu, 0x001F);                                        // $80:952A  CMP #$001F
    if (kit_branch(cpu, 0x8094E1, cpu->flag_n)) goto block_9532;   // $80:952D  BMI $9532

    KIT_BLOCK(0x80952F, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                        // $80:952F  LDA #$001F

block_9532:
    KIT_BLOCK(0x809532, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:9532  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:9534  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                         // $80:9537  STZ $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);                         // $80:953A  STZ $2112
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);                         // $80:953D  STZ $2112
    kit_rep(cpu, 0x20);                                            // $80:9540  REP #$20
    KIT_RTS(0x809542);                                             // $80:9542  RTS
}
