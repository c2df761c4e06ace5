// Anchored raster-effect set-up of the VBlank handler CODE_808F9C: CGRAM
// colour 0 becomes black (CGADD 0, CGDATA 0 twice, with an 8-bit
// accumulator); d = RasterAnchorX (dp $DD) - camera x ($088B) + $0040 on 16
// bits. d >= $0180 (unsigned; the anchor lies more than 64 pixels outside
// the 256-pixel view): TM/TS ($212C) = $1300 and RTS. Near: A1T1 ($4312) =
// $0500 on even frames, $0200 on odd ones (rewritten by CODE_80B3D7 in the
// same run), then TM/TS = $0013, or $1304 when bit 9 of GameStateFlags
// ($0579) is set, with one 16-bit store at $80:B200, and a jump to
// CODE_80B3D7, which takes over the frame.
//
// Bytes assembled from the routine's steps at its documented addresses
// (RTS at $80:B1E1, the store at $80:B200, JMP at $80:B203). The near case's
// A1T1 store is built in the form of its twin CODE_80B38B (table address
// first, then the layer word); the order of its blocks after $80:B1E2 is
// reconstructed, and a cartridge whose bytes differ there runs the routine
// in the interpreter (the load-time check).
//
// free bytes: $80:B1CC $DD direct page, not absolute $00DD (shortest)
// free bytes: $80:B1E5 $28 direct page, not absolute $0028 (shortest)
// extent: $80:B1BA-$B205, the routine's stated addresses, up to the next label HDMA_SetupWaterlineGradient
// stated at: $80:B1E1 RTS
// stated at: $80:B200 block
// stated at: $80:B203 JMP $B3D7
//
// precision: reconstructed
//
//   $80:B1BA  A2 00 00     LDX #$0000
//   $80:B1BD  8A           TXA
//   $80:B1BE  E2 20        SEP #$20
//   $80:B1C0  8D 21 21     STA $2121
//   $80:B1C3  8D 22 21     STA $2122
//   $80:B1C6  EB           XBA
//   $80:B1C7  8D 22 21     STA $2122
//   $80:B1CA  C2 20        REP #$20
//   $80:B1CC  A5 DD        LDA $DD
//   $80:B1CE  38           SEC
//   $80:B1CF  ED 8B 08     SBC $088B
//   $80:B1D2  18           CLC
//   $80:B1D3  69 40 00     ADC #$0040
//   $80:B1D6  C9 80 01     CMP #$0180
//   $80:B1D9  90 07        BCC $B1E2
//   $80:B1DB  A9 00 13     LDA #$1300
//   $80:B1DE  8D 2C 21     STA $212C
//   $80:B1E1  60           RTS
//   $80:B1E2  A2 00 02     LDX #$0200
//   $80:B1E5  A5 28        LDA $28
//   $80:B1E7  29 01 00     AND #$0001
//   $80:B1EA  D0 03        BNE $B1EF
//
//   $80:B1EC  A2 00 05     LDX #$0500
//   $80:B1EF  8E 12 43     STX $4312
//   $80:B1F2  A0 13 00     LDY #$0013
//   $80:B1F5  AD 79 05     LDA $0579
//   $80:B1F8  29 00 02     AND #$0200
//   $80:B1FB  F0 03        BEQ $B200
//   $80:B1FD  A0 04 13     LDY #$1304
//   $80:B200  8C 2C 21     STY $212C
//   $80:B203  4C D7 B3     JMP $B3D7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80B1BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80B1BA_M0X0", 0x80B1BA);

    KIT_BLOCK(0x80B1BA, kit_cycles(kW16, kW16, {0xA2, 0x8A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x38, 0xED, 0x18, 0x69, 0xC9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:B1BA  LDX #$0000
    kit_txa16(cpu);                                                      // $80:B1BD  TXA
    kit_sep(cpu, 0x20);                                                  // $80:B1BE  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                          // $80:B1C0  STA $2121
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B1C3  STA $2122
    kit_xba(cpu);                                                        // $80:B1C6  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                          // $80:B1C7  STA $2122
    kit_rep(cpu, 0x20);                                                  // $80:B1CA  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B1BA, 0xDD))); // $80:B1CC  LDA $DD
    kit_sec(cpu);                                                        // $80:B1CE  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:B1CF  SBC $088B
    kit_clc(cpu);                                                        // $80:B1D2  CLC
    kit_adc16<kFlagV>(cpu, 0x0040);                                      // $80:B1D3  ADC #$0040
    kit_cmp16<kFlagC>(cpu, 0x0180);                                      // $80:B1D6  CMP #$0180
    if (kit_branch(cpu, 0x80B1BA, !cpu->flag_c)) goto block_B1E2;        // $80:B1D9  BCC $B1E2

    KIT_BLOCK(0x80B1DB, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x1300);                                              // $80:B1DB  LDA #$1300
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:B1DE  STA $212C
    KIT_RTS(0x80B1E1);                                                   // $80:B1E1  RTS

block_B1E2:
    KIT_BLOCK(0x80B1E2, kit_cycles(kW16, kW16, {0xA2, 0xA5, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, 0x0200);                                    // $80:B1E2  LDX #$0200
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B1E2, 0x28))); // $80:B1E5  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:B1E7  AND #$0001
    if (kit_branch(cpu, 0x80B1E2, !cpu->flag_z)) goto block_B1EF;        // $80:B1EA  BNE $B1EF

    KIT_BLOCK(0x80B1EC, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0500);                                    // $80:B1EC  LDX #$0500

block_B1EF:
    KIT_BLOCK(0x80B1EF, kit_cycles(kW16, kW16, {0x8E, 0xA0, 0xAD, 0x29, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                         // $80:B1EF  STX $4312
    kit_ldy16<kNoFlags>(cpu, 0x0013);                                    // $80:B1F2  LDY #$0013
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:B1F5  LDA $0579
    kit_and16(cpu, 0x0200);                                              // $80:B1F8  AND #$0200
    if (kit_branch(cpu, 0x80B1EF, cpu->flag_z)) goto block_B200;         // $80:B1FB  BEQ $B200

    KIT_BLOCK(0x80B1FD, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x1304);                                              // $80:B1FD  LDY #$1304

block_B200:
    KIT_BLOCK(0x80B200, kit_cycles(kW16, kW16, {0x8C, 0x4C}));
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->y);                         // $80:B200  STY $212C
    KIT_JMP(lbl::CODE_80B3D7, 0x80B203);                                 // $80:B203  JMP $B3D7
}
