// VBlank palette row and wave table swap: copies words 0-14 of
// PaletteStagingRow ($7F:0000-$7F:001D) to CGRAM colours 1-15 by a 30-byte
// DMA on channel 7 (every register of the channel written, then MDMAEN $80
// alone), then points HDMA channel 1 at $7F:0200 on odd frames and at the
// table at $7F:0320 on even ones. The 16-bit store to $4378 writes the accumulator:
// A2A7L = $01 and A2A7H = the accumulator's high byte at entry.
// extent: $80:B490-$B4C9, the routine's stated addresses, up to the next label CODE_80B4CA
// stated at: $80:B490 block
// stated at: $80:B490 SEP
// stated at: $80:B4C3 block
// stated at: $80:B4C6 block
// stated at: $80:B4C9 RTS
//
// precision: instruction
//
//   $80:B490  E2 20        SEP #$20
//   $80:B492  A9 01        LDA #$01
//   $80:B494  8D 21 21     STA $2121
//   $80:B497  C2 20        REP #$20
//   $80:B499  9C 72 43     STZ $4372
//   $80:B49C  8D 78 43     STA $4378
//   $80:B49F  A9 1E 00     LDA #$001E
//   $80:B4A2  8D 75 43     STA $4375
//   $80:B4A5  A9 00 22     LDA #$2200
//   $80:B4A8  8D 70 43     STA $4370
//   $80:B4AB  E2 20        SEP #$20
//   $80:B4AD  A9 7F        LDA #$7F
//   $80:B4AF  8D 74 43     STA $4374
//   $80:B4B2  A9 80        LDA #$80
//   $80:B4B4  8D 0B 42     STA $420B
//   $80:B4B7  C2 20        REP #$20
//   $80:B4B9  A2 00 02     LDX #$0200
//   $80:B4BC  A5 28        LDA $28
//   $80:B4BE  29 01 00     AND #$0001
//   $80:B4C1  D0 03        BNE $B4C6
//   $80:B4C3  A2 20 03     LDX #$0320
//   $80:B4C6  8E 12 43     STX $4312
//   $80:B4C9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80B490_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80B490_M0X0", 0x80B490);

    KIT_BLOCK(0x80B490, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x9C, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA2, 0xA5, 0x29, 0xD0}));
    kit_sep(cpu, 0x20);                                                  // $80:B490  SEP #$20
    kit_lda8(cpu, 0x01);                                                 // $80:B492  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                          // $80:B494  STA $2121
    kit_rep(cpu, 0x20);                                                  // $80:B497  REP #$20
    kit_wr16(cpu, kit_abs(cpu, 0x4372), 0);                              // $80:B499  STZ $4372
    kit_wr16(cpu, kit_abs(cpu, 0x4378), cpu->a);                         // $80:B49C  STA $4378
    kit_lda16<kNoFlags>(cpu, 0x001E);                                    // $80:B49F  LDA #$001E
    kit_wr16(cpu, kit_abs(cpu, 0x4375), cpu->a);                         // $80:B4A2  STA $4375
    kit_lda16(cpu, 0x2200);                                              // $80:B4A5  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4370), cpu->a);                         // $80:B4A8  STA $4370
    kit_sep(cpu, 0x20);                                                  // $80:B4AB  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x7F);                                       // $80:B4AD  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4374), cpu->a);                          // $80:B4AF  STA $4374
    kit_lda8(cpu, 0x80);                                                 // $80:B4B2  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:B4B4  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:B4B7  REP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0200);                                    // $80:B4B9  LDX #$0200
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B490, 0x28))); // $80:B4BC  LDA $28
    kit_and16(cpu, 0x0001);                                              // $80:B4BE  AND #$0001
    if (kit_branch(cpu, 0x80B490, !cpu->flag_z)) goto block_B4C6;        // $80:B4C1  BNE $B4C6

    KIT_BLOCK(0x80B4C3, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0320);                                              // $80:B4C3  LDX #$0320

block_B4C6:
    KIT_BLOCK(0x80B4C6, kit_cycles(kW16, kW16, {0x8E, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                         // $80:B4C6  STX $4312
    KIT_RTS(0x80B4C9);                                                   // $80:B4C9  RTS
}
