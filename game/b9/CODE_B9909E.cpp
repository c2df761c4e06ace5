// Shared list for an entrance with bit 10 of LevelFlags set: 22, 23 or 24 when
// EntranceNumber matches the first, second or third word at $B9:90C6 (the
// first match wins), else 25; then CODE_B99076.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: $B9:909E $3E direct page, not absolute $003E (shortest)
// free bytes: $B9:90B5 $B9:90BA $B9:90BF $B9:90C4 BRA, not JMP (shortest)
// extent: $B9:909E-$90C5, the routine's stated addresses, the last of the routines that lie back to back up to that address
// stated at: $B9:90A6 block
// stated at: $B9:90AC block
// stated at: $B9:90B2 block
// stated at: $B9:90B7 block
// stated at: $B9:90BC block
// stated at: $B9:90C1 block
//
// precision: reconstructed
//
//   $B9:909E  A5 3E        LDA $3E
//   $B9:90A0  CF C6 90 B9  CMP $B9:90C6
//   $B9:90A4  F0 11        BEQ $90B7
//   $B9:90A6  CF C8 90 B9  CMP $B9:90C8
//   $B9:90AA  F0 10        BEQ $90BC
//   $B9:90AC  CF CA 90 B9  CMP $B9:90CA
//   $B9:90B0  F0 0F        BEQ $90C1
//   $B9:90B2  A9 19 00     LDA #$0019
//   $B9:90B5  80 BF        BRA $9076
//   $B9:90B7  A9 16 00     LDA #$0016
//   $B9:90BA  80 BA        BRA $9076
//   $B9:90BC  A9 17 00     LDA #$0017
//   $B9:90BF  80 B5        BRA $9076
//   $B9:90C1  A9 18 00     LDA #$0018
//   $B9:90C4  80 B0        BRA $9076
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9909E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9909E_M0X0", 0xB9909E);

    KIT_BLOCK(0xB9909E, kit_cycles(kW16, kW16, {0xA5, 0xCF, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB9909E, 0x3E))); // $B9:909E  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_long(cpu, 0xB990C6))); // $B9:90A0  CMP $B9:90C6
    if (kit_branch(cpu, 0xB9909E, cpu->flag_z)) goto block_90B7;         // $B9:90A4  BEQ $90B7

    KIT_BLOCK(0xB990A6, kit_cycles(kW16, kW16, {0xCF, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_long(cpu, 0xB990C8))); // $B9:90A6  CMP $B9:90C8
    if (kit_branch(cpu, 0xB990A6, cpu->flag_z)) goto block_90BC;         // $B9:90AA  BEQ $90BC

    KIT_BLOCK(0xB990AC, kit_cycles(kW16, kW16, {0xCF, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_long(cpu, 0xB990CA))); // $B9:90AC  CMP $B9:90CA
    if (kit_branch(cpu, 0xB990AC, cpu->flag_z)) goto block_90C1;         // $B9:90B0  BEQ $90C1

    KIT_BLOCK(0xB990B2, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0019);                                              // $B9:90B2  LDA #$0019
    KIT_JMP(lbl::CODE_B99076, 0xB990B5);                                 // $B9:90B5  BRA $9076

block_90B7:
    KIT_BLOCK(0xB990B7, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0016);                                              // $B9:90B7  LDA #$0016
    KIT_JMP(lbl::CODE_B99076, 0xB990BA);                                 // $B9:90BA  BRA $9076

block_90BC:
    KIT_BLOCK(0xB990BC, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0017);                                              // $B9:90BC  LDA #$0017
    KIT_JMP(lbl::CODE_B99076, 0xB990BF);                                 // $B9:90BF  BRA $9076

block_90C1:
    KIT_BLOCK(0xB990C1, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0018);                                              // $B9:90C1  LDA #$0018
    KIT_JMP(lbl::CODE_B99076, 0xB990C4);                                 // $B9:90C4  BRA $9076
}
