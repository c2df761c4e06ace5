// Hands a 16-bit sound command (X) to the sound driver: waits until port 0
// reads back SoundPortToggle (the echo of the previous message), writes the
// command to ports 1 and 2 as one word, then stamps port 0 with the new
// toggle, (old XOR $80) OR $01. The caller's status register comes back; the
// accumulator's low byte holds the new stamp. One body for both accumulator
// widths.
//
// Bytes reconstructed from the routine's steps; the block addresses and the
// next label at $8A:B1C6 fix the instruction lengths.
//
// free bytes: $8A:B1B2 $8A:B1B9 $8A:B1BF $00 direct page, not absolute $0000 (shortest)
// stated at: $8A:B1AF block
// stated at: $8A:B1B6 block
//
// precision: reconstructed
//
//   $8A:B1AA  08           PHP
//   $8A:B1AB  E2 20        SEP #$20
//   $8A:B1AD  C2 10        REP #$10
//   $8A:B1AF  AD 40 21     LDA $2140
//   $8A:B1B2  C5 00        CMP $00
//   $8A:B1B4  D0 F9        BNE $B1AF
//   $8A:B1B6  8E 41 21     STX $2141
//   $8A:B1B9  A5 00        LDA $00
//   $8A:B1BB  49 80        EOR #$80
//   $8A:B1BD  09 01        ORA #$01
//   $8A:B1BF  85 00        STA $00
//   $8A:B1C1  8D 40 21     STA $2140
//   $8A:B1C4  28           PLP
//   $8A:B1C5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int APU_SubmitCommand_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("APU_SubmitCommand_M0X0", 0x8AB1AA);

    KIT_BLOCK(0x8AB1AA, kit_cycles(kW16, kW16, {0x08, 0xE2}) + kit_cycles(kW8, kW16, {0xC2}));
    kit_php(cpu);                                                        // $8A:B1AA  PHP
    kit_sep(cpu, 0x20);                                                  // $8A:B1AB  SEP #$20
    kit_rep(cpu, 0x10);                                                  // $8A:B1AD  REP #$10

block_B1AF:
    KIT_BLOCK(0x8AB1AF, kit_cycles(kW8, kW16, {0xAD, 0xC5, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140)));         // $8A:B1AF  LDA $2140
    kit_cmp8<kFlagZ | kFlagC>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB1AF, 0x00))); // $8A:B1B2  CMP $00
    if (kit_branch(cpu, 0x8AB1AF, !cpu->flag_z)) goto block_B1AF;        // $8A:B1B4  BNE $B1AF

    KIT_BLOCK(0x8AB1B6, kit_cycles(kW8, kW16, {0x8E, 0xA5, 0x49, 0x09, 0x85, 0x8D, 0x28}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x2141), cpu->x);                         // $8A:B1B6  STX $2141
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB1B6, 0x00))); // $8A:B1B9  LDA $00
    kit_eor8<kNoFlags>(cpu, 0x80);                                       // $8A:B1BB  EOR #$80
    kit_ora8(cpu, 0x01);                                                 // $8A:B1BD  ORA #$01
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB1B6, 0x00), cpu->a);                 // $8A:B1BF  STA $00
    kit_wr8(cpu, kit_abs(cpu, 0x2140), cpu->a);                          // $8A:B1C1  STA $2140
    kit_plp(cpu);                                                        // $8A:B1C4  PLP
    KIT_RTL(0x8AB1C5);                                                   // $8A:B1C5  RTL
}

int APU_SubmitCommand_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("APU_SubmitCommand_M1X0", 0x8AB1AA);

    KIT_BLOCK(0x8AB1AA, kit_cycles(kW8, kW16, {0x08, 0xE2, 0xC2}));
    kit_php(cpu);                                                        // $8A:B1AA  PHP
    kit_sep(cpu, 0x20);                                                  // $8A:B1AB  SEP #$20
    kit_rep(cpu, 0x10);                                                  // $8A:B1AD  REP #$10

block_B1AF:
    KIT_BLOCK(0x8AB1AF, kit_cycles(kW8, kW16, {0xAD, 0xC5, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140)));         // $8A:B1AF  LDA $2140
    kit_cmp8<kFlagZ | kFlagC>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB1AF, 0x00))); // $8A:B1B2  CMP $00
    if (kit_branch(cpu, 0x8AB1AF, !cpu->flag_z)) goto block_B1AF;        // $8A:B1B4  BNE $B1AF

    KIT_BLOCK(0x8AB1B6, kit_cycles(kW8, kW16, {0x8E, 0xA5, 0x49, 0x09, 0x85, 0x8D, 0x28, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x2141), cpu->x);                         // $8A:B1B6  STX $2141
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB1B6, 0x00))); // $8A:B1B9  LDA $00
    kit_eor8<kNoFlags>(cpu, 0x80);                                       // $8A:B1BB  EOR #$80
    kit_ora8(cpu, 0x01);                                                 // $8A:B1BD  ORA #$01
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB1B6, 0x00), cpu->a);                 // $8A:B1BF  STA $00
    kit_wr8(cpu, kit_abs(cpu, 0x2140), cpu->a);                          // $8A:B1C1  STA $2140
    kit_plp(cpu);                                                        // $8A:B1C4  PLP
    KIT_RTL(0x8AB1C5);                                                   // $8A:B1C5  RTL
}
