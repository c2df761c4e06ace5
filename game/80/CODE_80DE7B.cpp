// Game-over screen set-up: display off, RAM clear, PPU and DMA reset, song
// 15, slot list, mode 1 with BG1 alone (characters $C4:68AA to VRAM $1000,
// tilemap $F8:7728 to $7C00, the 256 colours of $B9:B7E3), a fade-in armed
// by one store of $0200 at $051A, TIMEUP acknowledged, OAM priority rotation
// and FastROM on, FrameCounter = 0; then A = $DEF9 (the screen's frame
// routine, interpreted) and the jump to the screen starter CODE_80C1C9.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix every instruction length (each register pair is stored from a
// load of its own).
//
// free bytes: $80:DEF1 $28 direct page, not absolute $0028 (shortest)
// extent: $80:DE7B-$DEF8, the routine's stated addresses
// stated at: $80:DE7B block
// stated at: $80:DE7B JSR CODE_80C955
// stated at: $80:DE7E block
// stated at: $80:DE7E JSL CODE_B88261
// stated at: $80:DE82 block
// stated at: $80:DE82 JSR CODE_80A8AD
// stated at: $80:DE85 block
// stated at: $80:DE88 JSL CODE_B99036
// stated at: $80:DE8C block
// stated at: $80:DE8C JSR CODE_80A1F4
// stated at: $80:DE8F block
// stated at: $80:DEB6 JSL DMA_UploadToVRAM_Far
// stated at: $80:DEBA block
// stated at: $80:DEC9 JSL DMA_UploadToVRAM_Far
// stated at: $80:DECD block
// stated at: $80:DED6 JSL Palette_DMAUploadFromBankB9
// stated at: $80:DEDA block
// stated at: $80:DEF6 JMP CODE_80C1C9
//
// precision: reconstructed
//
//   $80:DE7B  20 55 C9     JSR $C955
//   $80:DE7E  22 61 82 B8  JSL $B8:8261
//   $80:DE82  20 AD A8     JSR $A8AD
//   $80:DE85  A9 0F 00     LDA #$000F
//   $80:DE88  22 36 90 B9  JSL $B9:9036
//   $80:DE8C  20 F4 A1     JSR $A1F4
//   $80:DE8F  A9 01 00     LDA #$0001
//   $80:DE92  8D 05 21     STA $2105
//   $80:DE95  A9 01 00     LDA #$0001
//   $80:DE98  8D 2C 21     STA $212C
//   $80:DE9B  A9 01 00     LDA #$0001
//   $80:DE9E  8D 0B 21     STA $210B
//   $80:DEA1  A9 7C 78     LDA #$787C
//   $80:DEA4  8D 07 21     STA $2107
//   $80:DEA7  A9 00 10     LDA #$1000
//   $80:DEAA  8D 16 21     STA $2116
//   $80:DEAD  A2 C4 00     LDX #$00C4
//   $80:DEB0  A9 AA 68     LDA #$68AA
//   $80:DEB3  A0 00 70     LDY #$7000
//   $80:DEB6  22 AD 99 B9  JSL $B9:99AD
//   $80:DEBA  A9 00 7C     LDA #$7C00
//   $80:DEBD  8D 16 21     STA $2116
//   $80:DEC0  A2 F8 00     LDX #$00F8
//   $80:DEC3  A9 28 77     LDA #$7728
//   $80:DEC6  A0 00 07     LDY #$0700
//   $80:DEC9  22 AD 99 B9  JSL $B9:99AD
//   $80:DECD  A9 E3 B7     LDA #$B7E3
//   $80:DED0  A0 00 00     LDY #$0000
//   $80:DED3  A2 40 00     LDX #$0040
//   $80:DED6  22 F1 99 B9  JSL $B9:99F1
//   $80:DEDA  A9 00 02     LDA #$0200
//   $80:DEDD  8D 1A 05     STA $051A
//   $80:DEE0  E2 20        SEP #$20
//   $80:DEE2  AD 11 42     LDA $4211
//   $80:DEE5  A9 80        LDA #$80
//   $80:DEE7  8D 03 21     STA $2103
//   $80:DEEA  A9 01        LDA #$01
//   $80:DEEC  8D 0D 42     STA $420D
//   $80:DEEF  C2 20        REP #$20
//   $80:DEF1  64 28        STZ $28
//   $80:DEF3  A9 F9 DE     LDA #$DEF9
//   $80:DEF6  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80DE7B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80DE7B_M0X0", 0x80DE7B);

    KIT_BLOCK(0x80DE7B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80DE7B);                         // $80:DE7B  JSR $C955

    KIT_BLOCK(0x80DE7E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80DE7E);                         // $80:DE7E  JSL $B8:8261

    KIT_BLOCK(0x80DE82, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8AD, 0x80DE82);                         // $80:DE82  JSR $A8AD

    KIT_BLOCK(0x80DE85, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000F);                                      // $80:DE85  LDA #$000F
    KIT_JSL(lbl::CODE_B99036, 0x80DE88);                         // $80:DE88  JSL $B9:9036

    KIT_BLOCK(0x80DE8C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80DE8C);                         // $80:DE8C  JSR $A1F4

    KIT_BLOCK(0x80DE8F, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                            // $80:DE8F  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                 // $80:DE92  STA $2105
    kit_lda16<kNoFlags>(cpu, 0x0001);                            // $80:DE95  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                 // $80:DE98  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0001);                            // $80:DE9B  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                 // $80:DE9E  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x787C);                            // $80:DEA1  LDA #$787C
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                 // $80:DEA4  STA $2107
    kit_lda16<kNoFlags>(cpu, 0x1000);                            // $80:DEA7  LDA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                 // $80:DEAA  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00C4);                            // $80:DEAD  LDX #$00C4
    kit_lda16<kNoFlags>(cpu, 0x68AA);                            // $80:DEB0  LDA #$68AA
    kit_ldy16(cpu, 0x7000);                                      // $80:DEB3  LDY #$7000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80DEB6);                // $80:DEB6  JSL $B9:99AD

    KIT_BLOCK(0x80DEBA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                            // $80:DEBA  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                 // $80:DEBD  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F8);                            // $80:DEC0  LDX #$00F8
    kit_lda16<kNoFlags>(cpu, 0x7728);                            // $80:DEC3  LDA #$7728
    kit_ldy16(cpu, 0x0700);                                      // $80:DEC6  LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80DEC9);                // $80:DEC9  JSL $B9:99AD

    KIT_BLOCK(0x80DECD, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xB7E3);                            // $80:DECD  LDA #$B7E3
    kit_ldy16<kNoFlags>(cpu, 0x0000);                            // $80:DED0  LDY #$0000
    kit_ldx16(cpu, 0x0040);                                      // $80:DED3  LDX #$0040
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80DED6);         // $80:DED6  JSL $B9:99F1

    KIT_BLOCK(0x80DEDA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_lda16(cpu, 0x0200);                                      // $80:DEDA  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                 // $80:DEDD  STA $051A
    kit_sep(cpu, 0x20);                                          // $80:DEE0  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211))); // $80:DEE2  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                               // $80:DEE5  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                  // $80:DEE7  STA $2103
    kit_lda8(cpu, 0x01);                                         // $80:DEEA  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                  // $80:DEEC  STA $420D
    kit_rep(cpu, 0x20);                                          // $80:DEEF  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DEDA, 0x28), 0);             // $80:DEF1  STZ $28
    kit_lda16(cpu, 0xDEF9);                                      // $80:DEF3  LDA #$DEF9
    KIT_JMP(lbl::CODE_80C1C9, 0x80DEF6);                         // $80:DEF6  JMP $C1C9
}
