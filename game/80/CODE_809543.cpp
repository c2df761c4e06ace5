// VBlank handler with parallax layers: the standard VBlank work; BG2 at half
// camera x and an eighth of (camera y - $0180), BG3 at a quarter of camera
// x and at 0 vertically, each within one byte.
//
// The instructions are the description's, all but the REP #$20 and SEP #$20
// at $80:9560, which its steps do not give: the RTS it states at $80:95B5
// leaves those four bytes, and the bank's other VBlank handlers put that
// pair right after the INIDISP store.
//
// free bytes: $80:9560-$9563 REP #$20 and at once SEP #$20 after the INIDISP store (bank form: CODE_80905C)
// stated at: $80:9549 JSL $81:8CB0
// stated at: $80:954D JSL $81:883F
// stated at: $80:9551 JSL $81:8A6F
// stated at: $80:9555 JSR $80:A2CD
// stated at: $80:95B5 RTS
//
// precision: reconstructed
//
//   $80:9543  AD 03 1B     LDA $1B03
//   $80:9546  8D 0B 42     STA $420B
//   $80:9549  22 B0 8C 81  JSL $81:8CB0
//   $80:954D  22 3F 88 81  JSL $81:883F
//   $80:9551  22 6F 8A 81  JSL $81:8A6F
//   $80:9555  20 CD A2     JSR $A2CD
//   $80:9558  E2 20        SEP #$20
//   $80:955A  AD 1A 05     LDA $051A
//   $80:955D  8D 00 21     STA $2100
//   $80:9560  C2 20        REP #$20
//   $80:9562  E2 20        SEP #$20
//   $80:9564  AD 8B 08     LDA $088B
//   $80:9567  8D 0D 21     STA $210D
//   $80:956A  AD 8C 08     LDA $088C
//   $80:956D  8D 0D 21     STA $210D
//   $80:9570  AD 95 08     LDA $0895
//   $80:9573  8D 0E 21     STA $210E
//   $80:9576  AD 96 08     LDA $0896
//   $80:9579  8D 0E 21     STA $210E
//   $80:957C  C2 20        REP #$20
//   $80:957E  AD 8B 08     LDA $088B
//   $80:9581  4A           LSR A
//   $80:9582  E2 20        SEP #$20
//   $80:9584  8D 0F 21     STA $210F
//   $80:9587  9C 0F 21     STZ $210F
//   $80:958A  C2 20        REP #$20
//   $80:958C  AD 8B 08     LDA $088B
//   $80:958F  4A           LSR A
//   $80:9590  4A           LSR A
//   $80:9591  E2 20        SEP #$20
//   $80:9593  8D 11 21     STA $2111
//   $80:9596  9C 11 21     STZ $2111
//   $80:9599  C2 20        REP #$20
//   $80:959B  AD 95 08     LDA $0895
//   $80:959E  38           SEC
//   $80:959F  E9 80 01     SBC #$0180
//   $80:95A2  4A           LSR A
//   $80:95A3  4A           LSR A
//   $80:95A4  4A           LSR A
//   $80:95A5  E2 20        SEP #$20
//   $80:95A7  8D 10 21     STA $2110
//   $80:95AA  9C 10 21     STZ $2110
//   $80:95AD  9C 12 21     STZ $2112
//   $80:95B0  9C 12 21     STZ $2112
//   $80:95B3  C2 20        REP #$20
//   $80:95B5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809543_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809543_M0X0", 0x809543);

    KIT_BLOCK(0x809543, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:9543  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:9546  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x809549);        // $80:9549  JSL $81:8CB0

    KIT_BLOCK(0x80954D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x80954D);          // $80:954D  JSL $81:883F

    KIT_BLOCK(0x809551, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x809551);                           // $80:9551  JSL $81:8A6F

    KIT_BLOCK(0x809555, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x809555);                           // $80:9555  JSR $A2CD

    KIT_BLOCK(0x809558, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x4A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:9558  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:955A  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:955D  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:9560  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:9562  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:9564  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:9567  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:956A  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:956D  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:9570  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9573  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:9576  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9579  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:957C  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:957E  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:9581  LSR A
    kit_sep(cpu, 0x20);                                            // $80:9582  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:9584  STA $210F
    kit_wr8(cpu, kit_abs(cpu, 0x210F), 0);                         // $80:9587  STZ $210F
    kit_rep(cpu, 0x20);                                            // $80:958A  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:958C  LDA $088B
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:958F  LSR A
    kit_lsr_a16(cpu);                                              // $80:9590  LSR A
    kit_sep(cpu, 0x20);                                            // $80:9591  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:9593  STA $2111
    kit_wr8(cpu, kit_abs(cpu, 0x2111), 0);                         // $80:9596  STZ $2111
    kit_rep(cpu, 0x20);                                            // $80:9599  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:959B  LDA $0895
    kit_sec(cpu);                                                  // $80:959E  SEC
    kit_sbc16<kFlagV>(cpu, 0x0180);                                // $80:959F  SBC #$0180
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:95A2  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:95A3  LSR A
    kit_lsr_a16(cpu);                                              // $80:95A4  LSR A
    kit_sep(cpu, 0x20);                                            // $80:95A5  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:95A7  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                         // $80:95AA  STZ $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);                         // $80:95AD  STZ $2112
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);                         // $80:95B0  STZ $2112
    kit_rep(cpu, 0x20);                                            // $80:95B3  REP #$20
    KIT_RTS(0x8095B5);                                             // $80:95B5  RTS
}
