// VBlank handler: the standard VBlank work, the fade-time BG3 and palette
// upload (Fade_VBlankUploadBG3AndPalette); then the brightness, BG1 at the
// camera, BG2 at half camera x and an eighth of camera y, at most 31.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: none
// extent: $80:8CDC-$8D42, the routine's stated addresses, up to the next label CODE_808D43
// stated at: $80:8CDC block
// stated at: $80:8CE6 block
// stated at: $80:8CEA block
// stated at: $80:8CEE block
// stated at: $80:8CF1 block
// stated at: $80:8CF1 JSR Fade_VBlankUploadBG3AndPalette
// stated at: $80:8CF4 block
// stated at: $80:8D34 block
// stated at: $80:8D37 block
// stated at: $80:8D42 RTS
//
// precision: reconstructed
//
//   $80:8CDC  AD 03 1B     LDA $1B03
//   $80:8CDF  8D 0B 42     STA $420B
//   $80:8CE2  22 B0 8C 81  JSL $81:8CB0
//   $80:8CE6  22 3F 88 81  JSL $81:883F
//   $80:8CEA  22 6F 8A 81  JSL $81:8A6F
//   $80:8CEE  20 CD A2     JSR $A2CD
//
//   $80:8CF1  20 A0 89     JSR $89A0
//
//   $80:8CF4  E2 20        SEP #$20
//   $80:8CF6  AD 1A 05     LDA $051A
//   $80:8CF9  8D 00 21     STA $2100
//   $80:8CFC  C2 20        REP #$20
//   $80:8CFE  E2 20        SEP #$20
//   $80:8D00  AD 8B 08     LDA $088B
//   $80:8D03  8D 0D 21     STA $210D
//   $80:8D06  AD 8C 08     LDA $088C
//   $80:8D09  8D 0D 21     STA $210D
//   $80:8D0C  AD 95 08     LDA $0895
//   $80:8D0F  8D 0E 21     STA $210E
//   $80:8D12  AD 96 08     LDA $0896
//   $80:8D15  8D 0E 21     STA $210E
//   $80:8D18  C2 20        REP #$20
//   $80:8D1A  AD 8B 08     LDA $088B
//   $80:8D1D  4A           LSR A
//   $80:8D1E  E2 20        SEP #$20
//   $80:8D20  8D 0F 21     STA $210F
//   $80:8D23  EB           XBA
//   $80:8D24  8D 0F 21     STA $210F
//   $80:8D27  C2 20        REP #$20
//   $80:8D29  AD 95 08     LDA $0895
//   $80:8D2C  4A           LSR A
//   $80:8D2D  4A           LSR A
//   $80:8D2E  4A           LSR A
//   $80:8D2F  C9 1F 00     CMP #$001F
//   $80:8D32  30 03        BMI $8D37
//   $80:8D34  A9 1F 00     LDA #$001F
//   $80:8D37  E2 20        SEP #$20
//   $80:8D39  8D 10 21     STA $2110
//   $80:8D3C  EB           XBA
//   $80:8D3D  8D 10 21     STA $2110
//   $80:8D40  C2 20        REP #$20
//   $80:8D42  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808CDC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808CDC_M0X0", 0x808CDC);

    KIT_BLOCK(0x808CDC, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:8CDC  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:8CDF  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x808CE2);        // $80:8CE2  JSL $81:8CB0

    KIT_BLOCK(0x808CE6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x808CE6);          // $80:8CE6  JSL $81:883F

    KIT_BLOCK(0x808CEA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x808CEA);                           // $80:8CEA  JSL $81:8A6F

    KIT_BLOCK(0x808CEE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x808CEE);                           // $80:8CEE  JSR $A2CD

    KIT_BLOCK(0x808CF1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Fade_VBlankUploadBG3AndPalette, 0x808CF1);        // $80:8CF1  JSR $89A0

    KIT_BLOCK(0x808CF4, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    kit_sep(cpu, 0x20);                                            // $80:8CF4  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:8CF6  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:8CF9  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:8CFC  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:8CFE  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:8D00  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8D03  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:8D06  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8D09  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:8D0C  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8D0F  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:8D12  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8D15  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:8D18  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:8D1A  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:8D1D  LSR A
    kit_sep(cpu, 0x20);                                            // $80:8D1E  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8D20  STA $210F
    kit_xba(cpu);                                                  // $80:8D23  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8D24  STA $210F
    kit_rep(cpu, 0x20);                                            // $80:8D27  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:8D29  LDA $0895
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8D2C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8D2D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8D2E  LSR A
    kit_cmp16(cpu, 0x001F);                                        // $80:8D2F  CMP #$001F
    if (kit_branch(cpu, 0x808CF4, cpu->flag_n)) goto block_8D37;   // $80:8D32  BMI $8D37

    KIT_BLOCK(0x808D34, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                        // $80:8D34  LDA #$001F

block_8D37:
    KIT_BLOCK(0x808D37, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:8D37  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8D39  STA $2110
    kit_xba(cpu);                                                  // $80:8D3C  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8D3D  STA $2110
    kit_rep(cpu, 0x20);                                            // $80:8D40  REP #$20
    KIT_RTS(0x808D42);                                             // $80:8D42  RTS
}
