// Sends data set n (A): the upload block whose long pointer is entry n of
// SoundDataSetTable ($8A:B159, three bytes per set), then the start message
// (ports 2 and 3 = $05E0, port 0 = (toggle XOR $80) AND $80) once the block's
// last byte is echoed, and waits until the driver shows $FF in port 1.
// Returns with 16-bit registers, whatever the caller's widths.
//
// Bytes reconstructed from the routine's steps; the block addresses and the
// table at $8A:B20D fix the instruction lengths. The first block's length
// ($8A:B1C6-$8A:B1E7) takes the width switch as two REPs and the accesses to
// ScratchPointer as absolute addresses (the data bank is a system bank,
// where $004C is direct page $4C).
//
// free bytes: $8A:B1CB STA $004C absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $8A:B1D0 ADC $004C absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $8A:B1D8 STA $004C absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $8A:B1E2 STA $004E absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $8A:B1F2 $8A:B1F9 $8A:B1FF $00 direct page, not absolute $0000 (shortest)
// stated at: $8A:B1E8 block
// stated at: $8A:B1EF block
// stated at: $8A:B1F6 block
// stated at: $8A:B204 block
// stated at: $8A:B20B block
//
// precision: reconstructed
//
//   $8A:B1C6  C2 20        REP #$20
//   $8A:B1C8  C2 10        REP #$10
//   $8A:B1CA  08           PHP
//   $8A:B1CB  8D 4C 00     STA $004C
//   $8A:B1CE  0A           ASL A
//   $8A:B1CF  18           CLC
//   $8A:B1D0  6D 4C 00     ADC $004C
//   $8A:B1D3  AA           TAX
//   $8A:B1D4  BF 59 B1 8A  LDA $8A:B159,X
//   $8A:B1D8  8D 4C 00     STA $004C
//   $8A:B1DB  BF 5B B1 8A  LDA $8A:B15B,X
//   $8A:B1DF  29 FF 00     AND #$00FF
//   $8A:B1E2  8D 4E 00     STA $004E
//   $8A:B1E5  20 E6 B4     JSR $B4E6
//   $8A:B1E8  E2 20        SEP #$20
//   $8A:B1EA  C2 10        REP #$10
//   $8A:B1EC  A0 E0 05     LDY #$05E0
//   $8A:B1EF  AD 40 21     LDA $2140
//   $8A:B1F2  C5 00        CMP $00
//   $8A:B1F4  D0 F9        BNE $B1EF
//   $8A:B1F6  8C 42 21     STY $2142
//   $8A:B1F9  A5 00        LDA $00
//   $8A:B1FB  49 80        EOR #$80
//   $8A:B1FD  29 80        AND #$80
//   $8A:B1FF  85 00        STA $00
//   $8A:B201  8D 40 21     STA $2140
//   $8A:B204  AD 41 21     LDA $2141
//   $8A:B207  C9 FF        CMP #$FF
//   $8A:B209  D0 F9        BNE $B204
//   $8A:B20B  28           PLP
//   $8A:B20C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB1C6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB1C6_M0X0", 0x8AB1C6);

    KIT_BLOCK(0x8AB1C6, kit_cycles(kW16, kW16, {0xC2, 0xC2, 0x08, 0x8D, 0x0A, 0x18, 0x6D, 0xAA, 0xBF, 0x8D, 0xBF, 0x29, 0x8D, 0x20}));
    kit_rep(cpu, 0x20);                                                  // $8A:B1C6  REP #$20
    kit_rep(cpu, 0x10);                                                  // $8A:B1C8  REP #$10
    kit_php(cpu);                                                        // $8A:B1CA  PHP
    kit_wr16(cpu, kit_abs(cpu, 0x004C), cpu->a);                         // $8A:B1CB  STA $004C
    kit_asl_a16<kNoFlags>(cpu);                                          // $8A:B1CE  ASL A
    kit_clc(cpu);                                                        // $8A:B1CF  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x004C))); // $8A:B1D0  ADC $004C
    kit_tax16<kNoFlags>(cpu);                                            // $8A:B1D3  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8AB159)));  // $8A:B1D4  LDA $8A:B159,X
    kit_wr16(cpu, kit_abs(cpu, 0x004C), cpu->a);                         // $8A:B1D8  STA $004C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8AB15B)));  // $8A:B1DB  LDA $8A:B15B,X
    kit_and16(cpu, 0x00FF);                                              // $8A:B1DF  AND #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x004E), cpu->a);                         // $8A:B1E2  STA $004E
    KIT_JSR(lbl::CODE_8AB4E6, 0x8AB1E5);                                 // $8A:B1E5  JSR $B4E6

    KIT_BLOCK(0x8AB1E8, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xC2, 0xA0}));
    kit_sep(cpu, 0x20);                                                  // $8A:B1E8  SEP #$20
    kit_rep(cpu, 0x10);                                                  // $8A:B1EA  REP #$10
    kit_ldy16<kNoFlags>(cpu, 0x05E0);                                    // $8A:B1EC  LDY #$05E0

block_B1EF:
    KIT_BLOCK(0x8AB1EF, kit_cycles(kW8, kW16, {0xAD, 0xC5, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140)));         // $8A:B1EF  LDA $2140
    kit_cmp8<kFlagZ>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB1EF, 0x00)));  // $8A:B1F2  CMP $00
    if (kit_branch(cpu, 0x8AB1EF, !cpu->flag_z)) goto block_B1EF;        // $8A:B1F4  BNE $B1EF

    KIT_BLOCK(0x8AB1F6, kit_cycles(kW8, kW16, {0x8C, 0xA5, 0x49, 0x29, 0x85, 0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x2142), cpu->y);                         // $8A:B1F6  STY $2142
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB1F6, 0x00))); // $8A:B1F9  LDA $00
    kit_eor8<kNoFlags>(cpu, 0x80);                                       // $8A:B1FB  EOR #$80
    kit_and8<kNoFlags>(cpu, 0x80);                                       // $8A:B1FD  AND #$80
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB1F6, 0x00), cpu->a);                 // $8A:B1FF  STA $00
    kit_wr8(cpu, kit_abs(cpu, 0x2140), cpu->a);                          // $8A:B201  STA $2140

block_B204:
    KIT_BLOCK(0x8AB204, kit_cycles(kW8, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2141)));         // $8A:B204  LDA $2141
    kit_cmp8(cpu, 0xFF);                                                 // $8A:B207  CMP #$FF
    if (kit_branch(cpu, 0x8AB204, !cpu->flag_z)) goto block_B204;        // $8A:B209  BNE $B204

    KIT_BLOCK(0x8AB20B, kit_cycles(kW8, kW16, {0x28}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_plp(cpu);                                                        // $8A:B20B  PLP
    KIT_RTL(0x8AB20C);                                                   // $8A:B20C  RTL
}
