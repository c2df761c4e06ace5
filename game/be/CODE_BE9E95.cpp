// Active-animation test: carry set and A = 1 when the active hero's
// animation number as the follow trail records it ($191F) is one of 1, 6,
// $0A, $0B, $11, $12, $13, $1E, $1F, $20 (whole words: a high byte
// takes part), else carry clear with A = the word. X and Y are kept;
// entered by JSR from the partner hero's callbacks.
//
// Bytes reconstructed from the routine's steps; its compare blocks, five
// bytes apart from $BE:9E9D to $BE:9EC5, and its two returns (at $BE:9ECB
// and at $BE:9ED0) fix the instruction lengths.
//
// free bytes: none
// stated at: $BE:9ECA block
// stated at: $BE:9ECB RTS
// stated at: $BE:9ECC block
// stated at: $BE:9ED0 RTS
//
// precision: reconstructed
//
//   $BE:9E95  AD 1F 19     LDA $191F
//   $BE:9E98  C9 01 00     CMP #$0001
//   $BE:9E9B  F0 2F        BEQ $9ECC
//   $BE:9E9D  C9 06 00     CMP #$0006
//   $BE:9EA0  F0 2A        BEQ $9ECC
//   $BE:9EA2  C9 0A 00     CMP #$000A
//   $BE:9EA5  F0 25        BEQ $9ECC
//   $BE:9EA7  C9 0B 00     CMP #$000B
//   $BE:9EAA  F0 20        BEQ $9ECC
//   $BE:9EAC  C9 11 00     CMP #$0011
//   $BE:9EAF  F0 1B        BEQ $9ECC
//   $BE:9EB1  C9 12 00     CMP #$0012
//   $BE:9EB4  F0 16        BEQ $9ECC
//   $BE:9EB6  C9 13 00     CMP #$0013
//   $BE:9EB9  F0 11        BEQ $9ECC
//   $BE:9EBB  C9 1E 00     CMP #$001E
//   $BE:9EBE  F0 0C        BEQ $9ECC
//   $BE:9EC0  C9 1F 00     CMP #$001F
//   $BE:9EC3  F0 07        BEQ $9ECC
//   $BE:9EC5  C9 20 00     CMP #$0020
//   $BE:9EC8  F0 02        BEQ $9ECC
//   $BE:9ECA  18           CLC
//   $BE:9ECB  60           RTS
//   $BE:9ECC  A9 01 00     LDA #$0001
//   $BE:9ECF  38           SEC
//   $BE:9ED0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9E95_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9E95_M0X0", 0xBE9E95);

    KIT_BLOCK(0xBE9E95, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x191F))); // $BE:9E95  LDA $191F
    kit_cmp16<kFlagZ>(cpu, 0x0001);                                // $BE:9E98  CMP #$0001
    if (kit_branch(cpu, 0xBE9E95, cpu->flag_z)) goto block_9ECC;   // $BE:9E9B  BEQ $9ECC

    KIT_BLOCK(0xBE9E9D, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0006);                                // $BE:9E9D  CMP #$0006
    if (kit_branch(cpu, 0xBE9E9D, cpu->flag_z)) goto block_9ECC;   // $BE:9EA0  BEQ $9ECC

    KIT_BLOCK(0xBE9EA2, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x000A);                                // $BE:9EA2  CMP #$000A
    if (kit_branch(cpu, 0xBE9EA2, cpu->flag_z)) goto block_9ECC;   // $BE:9EA5  BEQ $9ECC

    KIT_BLOCK(0xBE9EA7, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x000B);                                // $BE:9EA7  CMP #$000B
    if (kit_branch(cpu, 0xBE9EA7, cpu->flag_z)) goto block_9ECC;   // $BE:9EAA  BEQ $9ECC

    KIT_BLOCK(0xBE9EAC, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0011);                                // $BE:9EAC  CMP #$0011
    if (kit_branch(cpu, 0xBE9EAC, cpu->flag_z)) goto block_9ECC;   // $BE:9EAF  BEQ $9ECC

    KIT_BLOCK(0xBE9EB1, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0012);                                // $BE:9EB1  CMP #$0012
    if (kit_branch(cpu, 0xBE9EB1, cpu->flag_z)) goto block_9ECC;   // $BE:9EB4  BEQ $9ECC

    KIT_BLOCK(0xBE9EB6, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0013);                                // $BE:9EB6  CMP #$0013
    if (kit_branch(cpu, 0xBE9EB6, cpu->flag_z)) goto block_9ECC;   // $BE:9EB9  BEQ $9ECC

    KIT_BLOCK(0xBE9EBB, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x001E);                                // $BE:9EBB  CMP #$001E
    if (kit_branch(cpu, 0xBE9EBB, cpu->flag_z)) goto block_9ECC;   // $BE:9EBE  BEQ $9ECC

    KIT_BLOCK(0xBE9EC0, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x001F);                                // $BE:9EC0  CMP #$001F
    if (kit_branch(cpu, 0xBE9EC0, cpu->flag_z)) goto block_9ECC;   // $BE:9EC3  BEQ $9ECC

    KIT_BLOCK(0xBE9EC5, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0020);                       // $BE:9EC5  CMP #$0020
    if (kit_branch(cpu, 0xBE9EC5, cpu->flag_z)) goto block_9ECC;   // $BE:9EC8  BEQ $9ECC

    KIT_BLOCK(0xBE9ECA, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                  // $BE:9ECA  CLC
    KIT_RTS(0xBE9ECB);                                             // $BE:9ECB  RTS

block_9ECC:
    KIT_BLOCK(0xBE9ECC, kit_cycles(kW16, kW16, {0xA9, 0x38, 0x60}));
    kit_lda16(cpu, 0x0001);                                        // $BE:9ECC  LDA #$0001
    kit_sec(cpu);                                                  // $BE:9ECF  SEC
    KIT_RTS(0xBE9ED0);                                             // $BE:9ED0  RTS
}
