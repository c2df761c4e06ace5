// VBlank handler: the DMA enables, the colour-buffer upload and scroll-table
// refresh (CODE_808C08), the sprite-graphics queue, tilemap column and row,
// one palette-queue entry; then the brightness, BG1 at the camera, BG2 at
// half camera x and a quarter of camera y, BG3 vertically at $1DF7 and BG3SC
// from $1DF9.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: none
// extent: $80:8C6C-$8CDB, the routine's stated addresses, up to the next label CODE_808CDC
// stated at: $80:8C6C block
// stated at: $80:8C72 JSR CODE_808C08
// stated at: $80:8C75 block
// stated at: $80:8C79 block
// stated at: $80:8C7D block
// stated at: $80:8C81 block
// stated at: $80:8C84 block
// stated at: $80:8CDB RTS
//
// precision: reconstructed
//
//   $80:8C6C  AD 03 1B     LDA $1B03
//   $80:8C6F  8D 0B 42     STA $420B
//   $80:8C72  20 08 8C     JSR $8C08
//   $80:8C75  22 B0 8C 81  JSL $81:8CB0
//   $80:8C79  22 3F 88 81  JSL $81:883F
//   $80:8C7D  22 6F 8A 81  JSL $81:8A6F
//   $80:8C81  20 CD A2     JSR $A2CD
//   $80:8C84  E2 20        SEP #$20
//   $80:8C86  AD 1A 05     LDA $051A
//   $80:8C89  8D 00 21     STA $2100
//   $80:8C8C  C2 20        REP #$20
//   $80:8C8E  E2 20        SEP #$20
//   $80:8C90  AD 8B 08     LDA $088B
//   $80:8C93  8D 0D 21     STA $210D
//   $80:8C96  AD 8C 08     LDA $088C
//   $80:8C99  8D 0D 21     STA $210D
//   $80:8C9C  AD 95 08     LDA $0895
//   $80:8C9F  8D 0E 21     STA $210E
//   $80:8CA2  AD 96 08     LDA $0896
//   $80:8CA5  8D 0E 21     STA $210E
//   $80:8CA8  C2 20        REP #$20
//   $80:8CAA  AD 8B 08     LDA $088B
//   $80:8CAD  4A           LSR A
//   $80:8CAE  E2 20        SEP #$20
//   $80:8CB0  8D 0F 21     STA $210F
//   $80:8CB3  EB           XBA
//   $80:8CB4  8D 0F 21     STA $210F
//   $80:8CB7  C2 20        REP #$20
//   $80:8CB9  AD 95 08     LDA $0895
//   $80:8CBC  4A           LSR A
//   $80:8CBD  4A           LSR A
//   $80:8CBE  E2 20        SEP #$20
//   $80:8CC0  8D 10 21     STA $2110
//   $80:8CC3  EB           XBA
//   $80:8CC4  8D 10 21     STA $2110
//   $80:8CC7  AD F7 1D     LDA $1DF7
//   $80:8CCA  8D 12 21     STA $2112
//   $80:8CCD  AD F8 1D     LDA $1DF8
//   $80:8CD0  8D 12 21     STA $2112
//   $80:8CD3  AD F9 1D     LDA $1DF9
//   $80:8CD6  8D 09 21     STA $2109
//   $80:8CD9  C2 20        REP #$20
//   $80:8CDB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808C6C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808C6C_M0X0", 0x808C6C);

    KIT_BLOCK(0x808C6C, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:8C6C  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:8C6F  STA $420B
    KIT_JSR(lbl::CODE_808C08, 0x808C72);                           // $80:8C72  JSR $8C08

    KIT_BLOCK(0x808C75, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x808C75);        // $80:8C75  JSL $81:8CB0

    KIT_BLOCK(0x808C79, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x808C79);          // $80:8C79  JSL $81:883F

    KIT_BLOCK(0x808C7D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x808C7D);                           // $80:8C7D  JSL $81:8A6F

    KIT_BLOCK(0x808C81, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x808C81);                           // $80:8C81  JSR $A2CD

    KIT_BLOCK(0x808C84, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:8C84  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:8C86  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:8C89  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:8C8C  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:8C8E  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:8C90  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8C93  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:8C96  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8C99  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:8C9C  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8C9F  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:8CA2  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8CA5  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:8CA8  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:8CAA  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:8CAD  LSR A
    kit_sep(cpu, 0x20);                                            // $80:8CAE  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8CB0  STA $210F
    kit_xba(cpu);                                                  // $80:8CB3  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8CB4  STA $210F
    kit_rep(cpu, 0x20);                                            // $80:8CB7  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:8CB9  LDA $0895
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8CBC  LSR A
    kit_lsr_a16(cpu);                                              // $80:8CBD  LSR A
    kit_sep(cpu, 0x20);                                            // $80:8CBE  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8CC0  STA $2110
    kit_xba<kNoFlags>(cpu);                                        // $80:8CC3  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8CC4  STA $2110
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF7)));   // $80:8CC7  LDA $1DF7
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:8CCA  STA $2112
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF8)));   // $80:8CCD  LDA $1DF8
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:8CD0  STA $2112
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF9)));             // $80:8CD3  LDA $1DF9
    kit_wr8(cpu, kit_abs(cpu, 0x2109), cpu->a);                    // $80:8CD6  STA $2109
    kit_rep(cpu, 0x20);                                            // $80:8CD9  REP #$20
    KIT_RTS(0x808CDB);                                             // $80:8CDB  RTS
}
