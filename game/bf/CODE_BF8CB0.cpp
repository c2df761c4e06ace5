// Turn step: takes a pending turn request (bit 4 of $1917, cleared by XOR).
// In scene mode 3, or while the hero's animation ($16AD,HeroIndex) is 7,
// $56 or $5A, the horizontal flip (bit 14 of $0C69,slot) toggles at once;
// otherwise animation 6 is started through CODE_BFA9B3 (unless current),
// whose RTS returns to the caller, and the flip stays.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8CEF)
// fixes the length, which these forms fill exactly.
//
// free bytes: $BF:8CC2 $32 direct page, not absolute $0032 (shortest)
// free bytes: $BF:8CC9 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:8CE3 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:8CB0  AD 17 19     LDA $1917
//   $BF:8CB3  29 10 00     AND #$0010
//   $BF:8CB6  D0 01        BNE $8CB9
//   $BF:8CB8  60           RTS
//   $BF:8CB9  AD 17 19     LDA $1917
//   $BF:8CBC  49 10 00     EOR #$0010
//   $BF:8CBF  8D 17 19     STA $1917
//   $BF:8CC2  A5 32        LDA $32
//   $BF:8CC4  C9 03 00     CMP #$0003
//   $BF:8CC7  F0 1A        BEQ $8CE3
//   $BF:8CC9  A4 84        LDY $84
//   $BF:8CCB  B9 AD 16     LDA $16AD,Y
//   $BF:8CCE  C9 07 00     CMP #$0007
//   $BF:8CD1  F0 10        BEQ $8CE3
//   $BF:8CD3  C9 56 00     CMP #$0056
//   $BF:8CD6  F0 0B        BEQ $8CE3
//   $BF:8CD8  C9 5A 00     CMP #$005A
//   $BF:8CDB  F0 06        BEQ $8CE3
//   $BF:8CDD  A9 06 00     LDA #$0006
//   $BF:8CE0  4C B3 A9     JMP $A9B3
//   $BF:8CE3  A6 82        LDX $82
//   $BF:8CE5  BD 69 0C     LDA $0C69,X
//   $BF:8CE8  49 00 40     EOR #$4000
//   $BF:8CEB  9D 69 0C     STA $0C69,X
//   $BF:8CEE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8CB0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8CB0_M0X0", 0xBF8CB0);

    KIT_BLOCK(0xBF8CB0, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:8CB0  LDA $1917
    kit_and16(cpu, 0x0010);                                              // $BF:8CB3  AND #$0010
    if (kit_branch(cpu, 0xBF8CB0, !cpu->flag_z)) goto block_8CB9;        // $BF:8CB6  BNE $8CB9

    KIT_BLOCK(0xBF8CB8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8CB8);                                                   // $BF:8CB8  RTS

block_8CB9:
    KIT_BLOCK(0xBF8CB9, kit_cycles(kW16, kW16, {0xAD, 0x49, 0x8D, 0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:8CB9  LDA $1917
    kit_eor16<kNoFlags>(cpu, 0x0010);                                    // $BF:8CBC  EOR #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:8CBF  STA $1917
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8CB9, 0x32))); // $BF:8CC2  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $BF:8CC4  CMP #$0003
    if (kit_branch(cpu, 0xBF8CB9, cpu->flag_z)) goto block_8CE3;         // $BF:8CC7  BEQ $8CE3

    KIT_BLOCK(0xBF8CC9, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8CC9, 0x84))); // $BF:8CC9  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8CC9, 0x16AD))); // $BF:8CCB  LDA $16AD,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0007);                             // $BF:8CCE  CMP #$0007
    if (kit_branch(cpu, 0xBF8CC9, cpu->flag_z)) goto block_8CE3;         // $BF:8CD1  BEQ $8CE3

    KIT_BLOCK(0xBF8CD3, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0056);                             // $BF:8CD3  CMP #$0056
    if (kit_branch(cpu, 0xBF8CD3, cpu->flag_z)) goto block_8CE3;         // $BF:8CD6  BEQ $8CE3

    KIT_BLOCK(0xBF8CD8, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x005A);                             // $BF:8CD8  CMP #$005A
    if (kit_branch(cpu, 0xBF8CD8, cpu->flag_z)) goto block_8CE3;         // $BF:8CDB  BEQ $8CE3

    KIT_BLOCK(0xBF8CDD, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0006);                                              // $BF:8CDD  LDA #$0006
    KIT_JMP(lbl::CODE_BFA9B3, 0xBF8CE0);                                 // $BF:8CE0  JMP $A9B3

block_8CE3:
    KIT_BLOCK(0xBF8CE3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x49, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8CE3, 0x82))); // $BF:8CE3  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8CE3, 0x0C69))); // $BF:8CE5  LDA $0C69,X
    kit_eor16(cpu, 0x4000);                                              // $BF:8CE8  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:8CEB  STA $0C69,X
    KIT_RTS(0xBF8CEE);                                                   // $BF:8CEE  RTS
}
