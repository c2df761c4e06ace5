// Fixed colour of a level's VBlank: a grey of intensity 30 ($FE to COLDATA)
// while bit 9 of GameStateFlags is clear, 4 ($E4) while it is set. COLDATA
// is written as one byte (X with 8-bit index registers), so $2133 is left.
// Bytes reconstructed from the routine's steps; its block addresses
// ($80:B380, $80:B383) and the RTS at $80:B38A fix the instruction lengths.
//
// free bytes: none
// stated at: $80:B375 block
// stated at: $80:B380 block
// stated at: $80:B383 block
// stated at: $80:B38A RTS
//
// precision: reconstructed
//
//   $80:B375  A2 FE 00     LDX #$00FE
//   $80:B378  AD 79 05     LDA $0579
//   $80:B37B  29 00 02     AND #$0200
//   $80:B37E  F0 03        BEQ $B383
//   $80:B380  A2 E4 00     LDX #$00E4
//   $80:B383  E2 30        SEP #$30
//   $80:B385  8E 32 21     STX $2132
//   $80:B388  C2 30        REP #$30
//   $80:B38A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80B375_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80B375_M0X0", 0x80B375);

    KIT_BLOCK(0x80B375, kit_cycles(kW16, kW16, {0xA2, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, 0x00FE);                              // $80:B375  LDX #$00FE
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $80:B378  LDA $0579
    kit_and16(cpu, 0x0200);                                        // $80:B37B  AND #$0200
    if (kit_branch(cpu, 0x80B375, cpu->flag_z)) goto block_B383;   // $80:B37E  BEQ $B383

    KIT_BLOCK(0x80B380, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x00E4);                                        // $80:B380  LDX #$00E4

block_B383:
    KIT_BLOCK(0x80B383, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW8, {0x8E, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x30);                                            // $80:B383  SEP #$30
    kit_wr8(cpu, kit_abs(cpu, 0x2132), cpu->x);                    // $80:B385  STX $2132
    kit_rep(cpu, 0x30);                                            // $80:B388  REP #$30
    KIT_RTS(0x80B38A);                                             // $80:B38A  RTS
}
