// Ends the hero's blink state once its count $14C5,X has reached $20
// (signed compare): the state word $1029,X becomes 1, or $2B in scene mode
// 3, and SpritePassFlags is cleared. Returns X = DP $82.
//
// Bytes reconstructed from the routine's steps; the block addresses
// from $BF:BF6A to $BF:BF7C and the returns at $BF:BF7B and $BF:BF85 fix their
// lengths.
//
// extent: $BF:BF60-$BF85, the routine's stated addresses
// free bytes: $BF:BF60 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BF6B $32 direct page, not absolute $0032 (shortest)
// stated at: $BF:BF6A block
// stated at: $BF:BF6B block
// stated at: $BF:BF72 block
// stated at: $BF:BF7B RTS
// stated at: $BF:BF7C block
// stated at: $BF:BF85 RTS
//
// precision: reconstructed
//
//   $BF:BF60  A6 82        LDX $82
//   $BF:BF62  BD C5 14     LDA $14C5,X
//   $BF:BF65  C9 20 00     CMP #$0020
//   $BF:BF68  10 01        BPL $BF6B
//   $BF:BF6A  60           RTS
//   $BF:BF6B  A5 32        LDA $32
//   $BF:BF6D  C9 03 00     CMP #$0003
//   $BF:BF70  F0 0A        BEQ $BF7C
//   $BF:BF72  A9 01 00     LDA #$0001
//   $BF:BF75  9D 29 10     STA $1029,X
//   $BF:BF78  9C 29 19     STZ $1929
//   $BF:BF7B  60           RTS
//   $BF:BF7C  A9 2B 00     LDA #$002B
//   $BF:BF7F  9D 29 10     STA $1029,X
//   $BF:BF82  9C 29 19     STZ $1929
//   $BF:BF85  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBF60_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBF60_M0X0", 0xBFBF60);

    KIT_BLOCK(0xBFBF60, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBF60, 0x82))); // $BF:BF60  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBF60, 0x14C5))); // $BF:BF62  LDA $14C5,X
    kit_cmp16(cpu, 0x0020);                                              // $BF:BF65  CMP #$0020
    if (kit_branch(cpu, 0xBFBF60, !cpu->flag_n)) goto block_BF6B;        // $BF:BF68  BPL $BF6B

    KIT_BLOCK(0xBFBF6A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBF6A);                                                   // $BF:BF6A  RTS

block_BF6B:
    KIT_BLOCK(0xBFBF6B, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBF6B, 0x32))); // $BF:BF6B  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $BF:BF6D  CMP #$0003
    if (kit_branch(cpu, 0xBFBF6B, cpu->flag_z)) goto block_BF7C;         // $BF:BF70  BEQ $BF7C

    KIT_BLOCK(0xBFBF72, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9C, 0x60}));
    kit_lda16(cpu, 0x0001);                                              // $BF:BF72  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BF75  STA $1029,X
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                              // $BF:BF78  STZ $1929
    KIT_RTS(0xBFBF7B);                                                   // $BF:BF7B  RTS

block_BF7C:
    KIT_BLOCK(0xBFBF7C, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9C, 0x60}));
    kit_lda16(cpu, 0x002B);                                              // $BF:BF7C  LDA #$002B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BF7F  STA $1029,X
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                              // $BF:BF82  STZ $1929
    KIT_RTS(0xBFBF85);                                                   // $BF:BF85  RTS
}
