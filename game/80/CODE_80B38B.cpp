// Water raster set-up of a level's VBlank: the fixed colour is a grey of
// intensity 9 ($E9) or, with bit 9 of GameStateFlags set, 3 ($E3). When the
// raster anchor lies outside the window (RasterAnchorX - camera x + $40 not
// below $0180 unsigned: screen x outside -64..319) only BG1, BG2 and sprites
// are shown on the main screen (TM/TS = $0013) and the routine returns.
// Otherwise channel 1 points at $7F:0200 on odd frames and $7F:0500 on even
// ones, TM/TS becomes $0013 (bit 9 clear) or $0413 (BG3 on the sub screen),
// and the code runs on into CODE_80B3D7, which places the water-line tables
// and returns to this routine's caller.
// Bytes reconstructed from the routine's steps; its nine block addresses,
// the RTS at $80:B3B5 and the TM/TS store ending at $80:B3D6 fix the
// instruction lengths.
//
// free bytes: $80:B3A0 $DD direct page, not absolute $00DD (shortest)
// free bytes: $80:B3B9 $28 direct page, not absolute $0028 (shortest)
// extent: $80:B38B-$B3D6, the routine's stated addresses, up to the next label CODE_80B3D7
// stated at: $80:B38B block
// stated at: $80:B396 block
// stated at: $80:B399 block
// stated at: $80:B3AF block
// stated at: $80:B3B5 RTS
// stated at: $80:B3B6 block
// stated at: $80:B3C0 block
// stated at: $80:B3C3 block
// stated at: $80:B3D1 block
// stated at: $80:B3D4 block
//
// precision: reconstructed
//
//   $80:B38B  A2 E9 00     LDX #$00E9
//   $80:B38E  AD 79 05     LDA $0579
//   $80:B391  29 00 02     AND #$0200
//   $80:B394  F0 03        BEQ $B399
//   $80:B396  A2 E3 00     LDX #$00E3
//   $80:B399  E2 10        SEP #$10
//   $80:B39B  8E 32 21     STX $2132
//   $80:B39E  C2 10        REP #$10
//   $80:B3A0  A5 DD        LDA $DD
//   $80:B3A2  38           SEC
//   $80:B3A3  ED 8B 08     SBC $088B
//   $80:B3A6  18           CLC
//   $80:B3A7  69 40 00     ADC #$0040
//   $80:B3AA  C9 80 01     CMP #$0180
//   $80:B3AD  90 07        BCC $B3B6
//   $80:B3AF  A9 13 00     LDA #$0013
//   $80:B3B2  8D 2C 21     STA $212C
//   $80:B3B5  60           RTS
//   $80:B3B6  A2 00 02     LDX #$0200
//   $80:B3B9  A5 28        LDA $28
//   $80:B3BB  29 01 00     AND #$0001
//   $80:B3BE  D0 03        BNE $B3C3
//   $80:B3C0  A2 00 05     LDX #$0500
//   $80:B3C3  8E 12 43     STX $4312
//   $80:B3C6  A0 13 00     LDY #$0013
//   $80:B3C9  AD 79 05     LDA $0579
//   $80:B3CC  29 00 02     AND #$0200
//   $80:B3CF  F0 03        BEQ $B3D4
//   $80:B3D1  A0 13 04     LDY #$0413
//   $80:B3D4  8C 2C 21     STY $212C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80B38B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80B38B_M0X0", 0x80B38B);

    KIT_BLOCK(0x80B38B, kit_cycles(kW16, kW16, {0xA2, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, 0x00E9);                                    // $80:B38B  LDX #$00E9
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:B38E  LDA $0579
    kit_and16(cpu, 0x0200);                                              // $80:B391  AND #$0200
    if (kit_branch(cpu, 0x80B38B, cpu->flag_z)) goto block_B399;         // $80:B394  BEQ $B399

    KIT_BLOCK(0x80B396, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x00E3);                                              // $80:B396  LDX #$00E3

block_B399:
    KIT_BLOCK(0x80B399, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW16, kW8, {0x8E, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x38, 0xED, 0x18, 0x69, 0xC9, 0x90}));
    kit_sep(cpu, 0x10);                                                  // $80:B399  SEP #$10
    kit_wr8(cpu, kit_abs(cpu, 0x2132), cpu->x);                          // $80:B39B  STX $2132
    kit_rep(cpu, 0x10);                                                  // $80:B39E  REP #$10
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B399, 0xDD))); // $80:B3A0  LDA $DD
    kit_sec(cpu);                                                        // $80:B3A2  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:B3A3  SBC $088B
    kit_clc(cpu);                                                        // $80:B3A6  CLC
    kit_adc16<kFlagV>(cpu, 0x0040);                                      // $80:B3A7  ADC #$0040
    kit_cmp16<kFlagC>(cpu, 0x0180);                                      // $80:B3AA  CMP #$0180
    if (kit_branch(cpu, 0x80B399, !cpu->flag_c)) goto block_B3B6;        // $80:B3AD  BCC $B3B6

    KIT_BLOCK(0x80B3AF, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0013);                                              // $80:B3AF  LDA #$0013
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:B3B2  STA $212C
    KIT_RTS(0x80B3B5);                                                   // $80:B3B5  RTS

block_B3B6:
    KIT_BLOCK(0x80B3B6, kit_cycles(kW16, kW16, {0xA2, 0xA5, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, 0x0200);                                    // $80:B3B6  LDX #$0200
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B3B6, 0x28))); // $80:B3B9  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:B3BB  AND #$0001
    if (kit_branch(cpu, 0x80B3B6, !cpu->flag_z)) goto block_B3C3;        // $80:B3BE  BNE $B3C3

    KIT_BLOCK(0x80B3C0, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0500);                                    // $80:B3C0  LDX #$0500

block_B3C3:
    KIT_BLOCK(0x80B3C3, kit_cycles(kW16, kW16, {0x8E, 0xA0, 0xAD, 0x29, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                         // $80:B3C3  STX $4312
    kit_ldy16<kNoFlags>(cpu, 0x0013);                                    // $80:B3C6  LDY #$0013
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:B3C9  LDA $0579
    kit_and16(cpu, 0x0200);                                              // $80:B3CC  AND #$0200
    if (kit_branch(cpu, 0x80B3C3, cpu->flag_z)) goto block_B3D4;         // $80:B3CF  BEQ $B3D4

    KIT_BLOCK(0x80B3D1, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x0413);                                              // $80:B3D1  LDY #$0413

block_B3D4:
    KIT_BLOCK(0x80B3D4, kit_cycles(kW16, kW16, {0x8C}));
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->y);                         // $80:B3D4  STY $212C
    KIT_JMP(lbl::CODE_80B3D7, 0x80B3D4);                                 // falls into $80:B3D7
}
