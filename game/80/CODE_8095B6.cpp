// VBlank handler with an HDMA scroll table: the standard VBlank work, then
// the two BG2 scroll values of the table at $0687: half camera x at $0688
// and twice camera x (the extra low bit from bit 15 of the word below it)
// at $068B.
//
// stated at: $80:95BC JSL NorSpr_ProcessGraphicsDMAQueue
// stated at: $80:95C0 block
// stated at: $80:95C4 block
// stated at: $80:95C8 block
// stated at: $80:9603 RTS
//
// precision: instruction
//
//   $80:95B6  AD 03 1B     LDA $1B03
//   $80:95B9  8D 0B 42     STA $420B
//   $80:95BC  22 B0 8C 81  JSL $81:8CB0
//   $80:95C0  22 3F 88 81  JSL $81:883F
//   $80:95C4  22 6F 8A 81  JSL $81:8A6F
//   $80:95C8  20 CD A2     JSR $A2CD
//   $80:95CB  E2 20        SEP #$20
//   $80:95CD  AD 1A 05     LDA $051A
//   $80:95D0  8D 00 21     STA $2100
//   $80:95D3  C2 20        REP #$20
//   $80:95D5  E2 20        SEP #$20
//   $80:95D7  AD 8B 08     LDA $088B
//   $80:95DA  8D 0D 21     STA $210D
//   $80:95DD  AD 8C 08     LDA $088C
//   $80:95E0  8D 0D 21     STA $210D
//   $80:95E3  AD 95 08     LDA $0895
//   $80:95E6  8D 0E 21     STA $210E
//   $80:95E9  AD 96 08     LDA $0896
//   $80:95EC  8D 0E 21     STA $210E
//   $80:95EF  C2 20        REP #$20
//   $80:95F1  AD 8B 08     LDA $088B
//   $80:95F4  4A           LSR A
//   $80:95F5  8D 88 06     STA $0688
//   $80:95F8  AD 89 08     LDA $0889
//   $80:95FB  0A           ASL A
//   $80:95FC  AD 8B 08     LDA $088B
//   $80:95FF  2A           ROL A
//   $80:9600  8D 8B 06     STA $068B
//   $80:9603  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8095B6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8095B6_M0X0", 0x8095B6);

    KIT_BLOCK(0x8095B6, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:95B6  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:95B9  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x8095BC);        // $80:95BC  JSL $81:8CB0

    KIT_BLOCK(0x8095C0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x8095C0);          // $80:95C0  JSL $81:883F

    KIT_BLOCK(0x8095C4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x8095C4);                           // $80:95C4  JSL $81:8A6F

    KIT_BLOCK(0x8095C8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x8095C8);                           // $80:95C8  JSR $A2CD

    KIT_BLOCK(0x8095CB, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x8D, 0xAD, 0x0A, 0xAD, 0x2A, 0x8D, 0x60}));
    kit_sep(cpu, 0x20);                                            // $80:95CB  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:95CD  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:95D0  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:95D3  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:95D5  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:95D7  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:95DA  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:95DD  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:95E0  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:95E3  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:95E6  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:95E9  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:95EC  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:95EF  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:95F1  LDA $088B
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:95F4  LSR A
    kit_wr16(cpu, kit_abs(cpu, 0x0688), cpu->a);                   // $80:95F5  STA $0688
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0889))); // $80:95F8  LDA $0889
    kit_asl_a16<kFlagC>(cpu);                                      // $80:95FB  ASL A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:95FC  LDA $088B
    kit_rol_a16(cpu);                                              // $80:95FF  ROL A
    kit_wr16(cpu, kit_abs(cpu, 0x068B), cpu->a);                   // $80:9600  STA $068B
    KIT_RTS(0x809603);                                             // $80:9603  RTS
}
