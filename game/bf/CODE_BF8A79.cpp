// The follower adopts the animation of the trail point last reached: $1921
// copied to DP $4C and compared with $17, 8, $57, $56 and $5A in that
// order; $17, $57, $56 and $5A start that animation, 8 starts $17, each
// through CODE_BFA9B3 (not when current), whose RTS returns to the caller.
// Any other value: RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8AA8)
// fixes the length, which these forms fill exactly (each test a load of
// the constant and a CMP of DP $4C).
//
// free bytes: $BF:8A7C $BF:8A81 $BF:8A88 $BF:8A8F $BF:8A96 $BF:8A9D $4C direct page, not absolute $004C (shortest)
//
// precision: reconstructed
//
//   $BF:8A79  AD 21 19     LDA $1921
//   $BF:8A7C  85 4C        STA $4C
//   $BF:8A7E  A9 17 00     LDA #$0017
//   $BF:8A81  C5 4C        CMP $4C
//   $BF:8A83  F0 20        BEQ $8AA5
//   $BF:8A85  A9 08 00     LDA #$0008
//   $BF:8A88  C5 4C        CMP $4C
//   $BF:8A8A  F0 16        BEQ $8AA2
//   $BF:8A8C  A9 57 00     LDA #$0057
//   $BF:8A8F  C5 4C        CMP $4C
//   $BF:8A91  F0 12        BEQ $8AA5
//   $BF:8A93  A9 56 00     LDA #$0056
//   $BF:8A96  C5 4C        CMP $4C
//   $BF:8A98  F0 0B        BEQ $8AA5
//   $BF:8A9A  A9 5A 00     LDA #$005A
//   $BF:8A9D  C5 4C        CMP $4C
//   $BF:8A9F  F0 04        BEQ $8AA5
//   $BF:8AA1  60           RTS
//   $BF:8AA2  A9 17 00     LDA #$0017
//   $BF:8AA5  4C B3 A9     JMP $A9B3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8A79_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8A79_M0X0", 0xBF8A79);

    KIT_BLOCK(0xBF8A79, kit_cycles(kW16, kW16, {0xAD, 0x85, 0xA9, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921)));       // $BF:8A79  LDA $1921
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8A79, 0x4C), cpu->a);                // $BF:8A7C  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x0017);                                    // $BF:8A7E  LDA #$0017
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8A79, 0x4C)));        // $BF:8A81  CMP $4C
    if (kit_branch(cpu, 0xBF8A79, cpu->flag_z)) goto block_8AA5;         // $BF:8A83  BEQ $8AA5

    KIT_BLOCK(0xBF8A85, kit_cycles(kW16, kW16, {0xA9, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BF:8A85  LDA #$0008
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8A85, 0x4C))); // $BF:8A88  CMP $4C
    if (kit_branch(cpu, 0xBF8A85, cpu->flag_z)) goto block_8AA2;         // $BF:8A8A  BEQ $8AA2

    KIT_BLOCK(0xBF8A8C, kit_cycles(kW16, kW16, {0xA9, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0057);                                    // $BF:8A8C  LDA #$0057
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8A8C, 0x4C)));        // $BF:8A8F  CMP $4C
    if (kit_branch(cpu, 0xBF8A8C, cpu->flag_z)) goto block_8AA5;         // $BF:8A91  BEQ $8AA5

    KIT_BLOCK(0xBF8A93, kit_cycles(kW16, kW16, {0xA9, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0056);                                    // $BF:8A93  LDA #$0056
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8A93, 0x4C)));        // $BF:8A96  CMP $4C
    if (kit_branch(cpu, 0xBF8A93, cpu->flag_z)) goto block_8AA5;         // $BF:8A98  BEQ $8AA5

    KIT_BLOCK(0xBF8A9A, kit_cycles(kW16, kW16, {0xA9, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x005A);                                    // $BF:8A9A  LDA #$005A
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8A9A, 0x4C)));        // $BF:8A9D  CMP $4C
    if (kit_branch(cpu, 0xBF8A9A, cpu->flag_z)) goto block_8AA5;         // $BF:8A9F  BEQ $8AA5

    KIT_BLOCK(0xBF8AA1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8AA1);                                                   // $BF:8AA1  RTS

block_8AA2:
    KIT_BLOCK(0xBF8AA2, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0017);                                              // $BF:8AA2  LDA #$0017

block_8AA5:
    KIT_BLOCK(0xBF8AA5, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFA9B3, 0xBF8AA5);                                 // $BF:8AA5  JMP $A9B3
}
