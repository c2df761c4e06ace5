// Single-picture screen set-up: screen off, RAM cleared, the free-slot list
// rebuilt; BG mode 1 with BG1 alone on the main screen; 256 tiles from
// the bank at $E4:0690 to VRAM $0000, BG1's map at $7C00 cleared and its rows
// 8-16 from $E4:0450 to $7D00; all 256 colours from $B9:C203; a fade-in armed;
// then CODE_80C1C9 installs the per-frame routine at $80:F2EB, which follows this
// routine directly. No song change, no OAM copy, no HDMA. Reached only
// through the dispatch table from interpreted code.
//
// Bytes reconstructed from the routine's steps (one LDA before each register
// pair or pair of pairs, VMADD = 0 by STZ, the register loads before each
// call in the order the steps name them); the routine ending directly
// before $80:F2EB fixes their total length.
// extent: $80:F277-$F2EA, the routine's stated entry and the per-frame routine at $80:F2EB stated right after its last instruction
//
// free bytes: $80:F2E3 $28 direct page, not absolute $0028 (shortest)
//
// precision: reconstructed
//
//   $80:F277  20 55 C9     JSR $C955
//   $80:F27A  22 61 82 B8  JSL $B8:8261
//   $80:F27E  20 F4 A1     JSR $A1F4
//   $80:F281  A9 01 00     LDA #$0001
//   $80:F284  8D 05 21     STA $2105
//   $80:F287  8D 2C 21     STA $212C
//   $80:F28A  A9 00 00     LDA #$0000
//   $80:F28D  8D 0B 21     STA $210B
//   $80:F290  A9 7C 78     LDA #$787C
//   $80:F293  8D 07 21     STA $2107
//   $80:F296  9C 16 21     STZ $2116
//   $80:F299  A2 E4 00     LDX #$00E4
//   $80:F29C  A9 90 06     LDA #$0690
//   $80:F29F  A0 00 20     LDY #$2000
//   $80:F2A2  22 AD 99 B9  JSL $B9:99AD
//   $80:F2A6  A9 00 7C     LDA #$7C00
//   $80:F2A9  20 E4 C1     JSR $C1E4
//   $80:F2AC  A9 00 7D     LDA #$7D00
//   $80:F2AF  8D 16 21     STA $2116
//   $80:F2B2  A2 E4 00     LDX #$00E4
//   $80:F2B5  A9 50 04     LDA #$0450
//   $80:F2B8  A0 40 02     LDY #$0240
//   $80:F2BB  22 AD 99 B9  JSL $B9:99AD
//   $80:F2BF  A9 03 C2     LDA #$C203
//   $80:F2C2  A0 00 00     LDY #$0000
//   $80:F2C5  A2 40 00     LDX #$0040
//   $80:F2C8  22 F1 99 B9  JSL $B9:99F1
//   $80:F2CC  A9 00 02     LDA #$0200
//   $80:F2CF  8D 1A 05     STA $051A
//   $80:F2D2  E2 20        SEP #$20
//   $80:F2D4  AD 11 42     LDA $4211
//   $80:F2D7  A9 80        LDA #$80
//   $80:F2D9  8D 03 21     STA $2103
//   $80:F2DC  A9 01        LDA #$01
//   $80:F2DE  8D 0D 42     STA $420D
//   $80:F2E1  C2 20        REP #$20
//   $80:F2E3  64 28        STZ $28
//   $80:F2E5  A9 EB F2     LDA #$F2EB
//   $80:F2E8  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80F277_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80F277_M0X0", 0x80F277);

    KIT_BLOCK(0x80F277, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80F277);                         // $80:F277  JSR $C955

    KIT_BLOCK(0x80F27A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80F27A);                         // $80:F27A  JSL $B8:8261

    KIT_BLOCK(0x80F27E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80F27E);                         // $80:F27E  JSR $A1F4

    KIT_BLOCK(0x80F281, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                            // $80:F281  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                 // $80:F284  STA $2105
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                 // $80:F287  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0000);                            // $80:F28A  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                 // $80:F28D  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x787C);                            // $80:F290  LDA #$787C
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                 // $80:F293  STA $2107
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);                      // $80:F296  STZ $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E4);                            // $80:F299  LDX #$00E4
    kit_lda16<kNoFlags>(cpu, 0x0690);                            // $80:F29C  LDA #$0690
    kit_ldy16(cpu, 0x2000);                                      // $80:F29F  LDY #$2000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F2A2);                // $80:F2A2  JSL $B9:99AD

    KIT_BLOCK(0x80F2A6, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);                                      // $80:F2A6  LDA #$7C00
    KIT_JSR(lbl::CODE_80C1E4, 0x80F2A9);                         // $80:F2A9  JSR $C1E4

    KIT_BLOCK(0x80F2AC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7D00);                            // $80:F2AC  LDA #$7D00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                 // $80:F2AF  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E4);                            // $80:F2B2  LDX #$00E4
    kit_lda16<kNoFlags>(cpu, 0x0450);                            // $80:F2B5  LDA #$0450
    kit_ldy16(cpu, 0x0240);                                      // $80:F2B8  LDY #$0240
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F2BB);                // $80:F2BB  JSL $B9:99AD

    KIT_BLOCK(0x80F2BF, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xC203);                            // $80:F2BF  LDA #$C203
    kit_ldy16<kNoFlags>(cpu, 0x0000);                            // $80:F2C2  LDY #$0000
    kit_ldx16(cpu, 0x0040);                                      // $80:F2C5  LDX #$0040
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F2C8);         // $80:F2C8  JSL $B9:99F1

    KIT_BLOCK(0x80F2CC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_lda16(cpu, 0x0200);                                      // $80:F2CC  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                 // $80:F2CF  STA $051A
    kit_sep(cpu, 0x20);                                          // $80:F2D2  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211))); // $80:F2D4  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                               // $80:F2D7  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                  // $80:F2D9  STA $2103
    kit_lda8(cpu, 0x01);                                         // $80:F2DC  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                  // $80:F2DE  STA $420D
    kit_rep(cpu, 0x20);                                          // $80:F2E1  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F2CC, 0x28), 0);             // $80:F2E3  STZ $28
    kit_lda16(cpu, 0xF2EB);                                      // $80:F2E5  LDA #$F2EB
    KIT_JMP(lbl::CODE_80C1C9, 0x80F2E8);                         // $80:F2E8  JMP $C1C9
}
