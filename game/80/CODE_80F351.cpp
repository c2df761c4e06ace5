// Full-screen picture set-up: its own register writes switch the display
// off (HDMA and NMI off, forced blank, OBSEL and SETINI 0; the data bank is
// left as the caller set it), RAM cleared, the free-slot list rebuilt; BG
// mode 1 with BG1 alone on the main screen; 896 tiles from $EF:0700 to VRAM
// $0000 and the 28-row tilemap from $EF:0000 to $7C00; all 256 colours from
// $B9:B4A3; a fade-in armed; then CODE_80C1C9 installs the per-frame routine
// at $80:F3D6, which follows this routine directly. No song, no sprites, no
// OAM copy, no HDMA. Entered by CODE_80CCB6's jump once its fade-out ended.
//
// Bytes reconstructed from the routine's steps (8-bit stores of zero by
// STZ, A reloaded with $0001 before each of the first two register pairs as
// the steps give it, VMADD = 0 by STZ, the register loads before each call in
// the order the steps name them); the frame routine that follows directly
// at $80:F3D6 fixes their total length, not the split between the steps.
//
// free bytes: $80:F3CE $28 direct page, not absolute $0028 (shortest)
//
// precision: reconstructed
//
//   $80:F351  E2 20        SEP #$20
//   $80:F353  9C 0C 42     STZ $420C
//   $80:F356  A9 01        LDA #$01
//   $80:F358  8D 00 42     STA $4200
//   $80:F35B  A9 8F        LDA #$8F
//   $80:F35D  8D 00 21     STA $2100
//   $80:F360  9C 01 21     STZ $2101
//   $80:F363  9C 33 21     STZ $2133
//   $80:F366  C2 20        REP #$20
//   $80:F368  22 61 82 B8  JSL $B8:8261
//   $80:F36C  20 F4 A1     JSR $A1F4
//   $80:F36F  A9 01 00     LDA #$0001
//   $80:F372  8D 05 21     STA $2105
//   $80:F375  A9 01 00     LDA #$0001
//   $80:F378  8D 2C 21     STA $212C
//   $80:F37B  A9 00 00     LDA #$0000
//   $80:F37E  8D 0B 21     STA $210B
//   $80:F381  A9 7C 78     LDA #$787C
//   $80:F384  8D 07 21     STA $2107
//   $80:F387  9C 16 21     STZ $2116
//   $80:F38A  A2 EF 00     LDX #$00EF
//   $80:F38D  A9 00 07     LDA #$0700
//   $80:F390  A0 00 70     LDY #$7000
//   $80:F393  22 AD 99 B9  JSL $B9:99AD
//   $80:F397  A9 00 7C     LDA #$7C00
//   $80:F39A  8D 16 21     STA $2116
//   $80:F39D  A2 EF 00     LDX #$00EF
//   $80:F3A0  A9 00 00     LDA #$0000
//   $80:F3A3  A0 00 07     LDY #$0700
//   $80:F3A6  22 AD 99 B9  JSL $B9:99AD
//   $80:F3AA  A0 00 00     LDY #$0000
//   $80:F3AD  A2 40 00     LDX #$0040
//   $80:F3B0  A9 A3 B4     LDA #$B4A3
//   $80:F3B3  22 F1 99 B9  JSL $B9:99F1
//   $80:F3B7  A9 00 02     LDA #$0200
//   $80:F3BA  8D 1A 05     STA $051A
//   $80:F3BD  E2 20        SEP #$20
//   $80:F3BF  AD 11 42     LDA $4211
//   $80:F3C2  A9 80        LDA #$80
//   $80:F3C4  8D 03 21     STA $2103
//   $80:F3C7  A9 01        LDA #$01
//   $80:F3C9  8D 0D 42     STA $420D
//   $80:F3CC  C2 20        REP #$20
//   $80:F3CE  64 28        STZ $28
//   $80:F3D0  A9 D6 F3     LDA #$F3D6
//   $80:F3D3  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80F351_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80F351_M0X0", 0x80F351);

    KIT_BLOCK(0x80F351, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x22}));
    kit_sep(cpu, 0x20);                                          // $80:F351  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);                       // $80:F353  STZ $420C
    kit_lda8<kNoFlags>(cpu, 0x01);                               // $80:F356  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                  // $80:F358  STA $4200
    kit_lda8(cpu, 0x8F);                                         // $80:F35B  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                  // $80:F35D  STA $2100
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);                       // $80:F360  STZ $2101
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);                       // $80:F363  STZ $2133
    kit_rep(cpu, 0x20);                                          // $80:F366  REP #$20
    KIT_JSL(lbl::CODE_B88261, 0x80F368);                         // $80:F368  JSL $B8:8261

    KIT_BLOCK(0x80F36C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80F36C);                         // $80:F36C  JSR $A1F4

    KIT_BLOCK(0x80F36F, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                            // $80:F36F  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                 // $80:F372  STA $2105
    kit_lda16<kNoFlags>(cpu, 0x0001);                            // $80:F375  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                 // $80:F378  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0000);                            // $80:F37B  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                 // $80:F37E  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x787C);                            // $80:F381  LDA #$787C
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                 // $80:F384  STA $2107
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);                      // $80:F387  STZ $2116
    kit_ldx16<kNoFlags>(cpu, 0x00EF);                            // $80:F38A  LDX #$00EF
    kit_lda16<kNoFlags>(cpu, 0x0700);                            // $80:F38D  LDA #$0700
    kit_ldy16(cpu, 0x7000);                                      // $80:F390  LDY #$7000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F393);                // $80:F393  JSL $B9:99AD

    KIT_BLOCK(0x80F397, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                            // $80:F397  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                 // $80:F39A  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00EF);                            // $80:F39D  LDX #$00EF
    kit_lda16<kNoFlags>(cpu, 0x0000);                            // $80:F3A0  LDA #$0000
    kit_ldy16(cpu, 0x0700);                                      // $80:F3A3  LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F3A6);                // $80:F3A6  JSL $B9:99AD

    KIT_BLOCK(0x80F3AA, kit_cycles(kW16, kW16, {0xA0, 0xA2, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                            // $80:F3AA  LDY #$0000
    kit_ldx16<kNoFlags>(cpu, 0x0040);                            // $80:F3AD  LDX #$0040
    kit_lda16(cpu, 0xB4A3);                                      // $80:F3B0  LDA #$B4A3
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F3B3);         // $80:F3B3  JSL $B9:99F1

    KIT_BLOCK(0x80F3B7, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_lda16(cpu, 0x0200);                                      // $80:F3B7  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                 // $80:F3BA  STA $051A
    kit_sep(cpu, 0x20);                                          // $80:F3BD  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211))); // $80:F3BF  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                               // $80:F3C2  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                  // $80:F3C4  STA $2103
    kit_lda8(cpu, 0x01);                                         // $80:F3C7  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                  // $80:F3C9  STA $420D
    kit_rep(cpu, 0x20);                                          // $80:F3CC  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F3B7, 0x28), 0);             // $80:F3CE  STZ $28
    kit_lda16(cpu, 0xF3D6);                                      // $80:F3D0  LDA #$F3D6
    KIT_JMP(lbl::CODE_80C1C9, 0x80F3D3);                         // $80:F3D3  JMP $C1C9
}
