// Item-cache prize substitution: A = X = twice the item number (zero flag
// from the caller's TAX). A letter item (1-4) already collected becomes item
// 0; every eighth item-0 release becomes item 21. Returns X = twice the
// item to release and rewrites the cache's $1375,X when it substitutes.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:8176 $B8:818C $82 direct page, not absolute $0082 (shortest)
// extent: $B8:8166-$8196, the routine's stated addresses
// stated at: $B8:8196 RTL
//
// precision: reconstructed
//
//   $B8:8166  F0 16        BEQ $817E
//   $B8:8168  C9 0A 00     CMP #$000A
//   $B8:816B  B0 29        BCS $8196
//   $B8:816D  BF 95 81 B8  LDA $B8:8195,X
//   $B8:8171  2D 7F 05     AND $057F
//   $B8:8174  F0 20        BEQ $8196
//   $B8:8176  A6 82        LDX $82
//   $B8:8178  9E 75 13     STZ $1375,X
//   $B8:817B  A2 00 00     LDX #$0000
//   $B8:817E  EE 83 06     INC $0683
//   $B8:8181  AD 83 06     LDA $0683
//   $B8:8184  C9 08 00     CMP #$0008
//   $B8:8187  D0 0D        BNE $8196
//   $B8:8189  9C 83 06     STZ $0683
//   $B8:818C  A6 82        LDX $82
//   $B8:818E  A9 15 00     LDA #$0015
//   $B8:8191  9D 75 13     STA $1375,X
//   $B8:8194  0A           ASL A
//   $B8:8195  AA           TAX
//   $B8:8196  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88166_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88166_M0X0", 0xB88166);

    KIT_BLOCK(0xB88166, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB88166, cpu->flag_z)) goto block_817E;         // $B8:8166  BEQ $817E

    KIT_BLOCK(0xB88168, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x000A);                                              // $B8:8168  CMP #$000A
    if (kit_branch(cpu, 0xB88168, cpu->flag_c)) goto block_8196;         // $B8:816B  BCS $8196

    KIT_BLOCK(0xB8816D, kit_cycles(kW16, kW16, {0xBF, 0x2D, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB88195)));  // $B8:816D  LDA $B8:8195,X
    kit_and16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F)));                 // $B8:8171  AND $057F
    if (kit_branch(cpu, 0xB8816D, cpu->flag_z)) goto block_8196;         // $B8:8174  BEQ $8196

    KIT_BLOCK(0xB88176, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA2}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88176, 0x82))); // $B8:8176  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B8:8178  STZ $1375,X
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:817B  LDX #$0000

block_817E:
    KIT_BLOCK(0xB8817E, kit_cycles(kW16, kW16, {0xEE, 0xAD, 0xC9, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x0683));                      // $B8:817E  INC $0683
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0683)));       // $B8:8181  LDA $0683
    kit_cmp16(cpu, 0x0008);                                              // $B8:8184  CMP #$0008
    if (kit_branch(cpu, 0xB8817E, !cpu->flag_z)) goto block_8196;        // $B8:8187  BNE $8196

    KIT_BLOCK(0xB88189, kit_cycles(kW16, kW16, {0x9C, 0xA6, 0xA9, 0x9D, 0x0A, 0xAA}));
    kit_wr16(cpu, kit_abs(cpu, 0x0683), 0);                              // $B8:8189  STZ $0683
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88189, 0x82))); // $B8:818C  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0015);                                    // $B8:818E  LDA #$0015
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B8:8191  STA $1375,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:8194  ASL A
    kit_tax16(cpu);                                                      // $B8:8195  TAX

block_8196:
    KIT_BLOCK(0xB88196, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88196);                                                   // $B8:8196  RTL
}
