// Throw: the hero's state 0; with a carried sprite ($16F5 + HeroIndex) it
// gets event 8, X speed $1000 and X target speed $0380 (both negated while
// its own bit 14 of $0C69 is set), Y speed $FF00 and collision flags 0; then
// X = HeroIndex and $16F5,X, $16E5,X cleared. Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length: 65 bytes, which the tests of bit 14 with BIT and the
// negations with INC A fill exactly.
//
// free bytes: $BE:8EAA-$8EAB LDY $84 direct page, which the fixed length takes (stated)
// free bytes: $BE:8EDF-$8EE0 LDX $84 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:8EA7  9E 29 10     STZ $1029,X
//   $BE:8EAA  A4 84        LDY $84
//   $BE:8EAC  B9 F5 16     LDA $16F5,Y
//   $BE:8EAF  F0 2E        BEQ $8EDF
//   $BE:8EB1  AA           TAX
//   $BE:8EB2  A9 08 00     LDA #$0008
//   $BE:8EB5  9D 95 15     STA $1595,X
//   $BE:8EB8  A9 00 10     LDA #$1000
//   $BE:8EBB  3C 69 0C     BIT $0C69,X
//   $BE:8EBE  50 04        BVC $8EC4
//   $BE:8EC0  49 FF FF     EOR #$FFFF
//   $BE:8EC3  1A           INC A
//   $BE:8EC4  9D 89 0E     STA $0E89,X
//   $BE:8EC7  A9 80 03     LDA #$0380
//   $BE:8ECA  3C 69 0C     BIT $0C69,X
//   $BE:8ECD  50 04        BVC $8ED3
//   $BE:8ECF  49 FF FF     EOR #$FFFF
//   $BE:8ED2  1A           INC A
//   $BE:8ED3  9D 25 0F     STA $0F25,X
//   $BE:8ED6  A9 00 FF     LDA #$FF00
//   $BE:8ED9  9D F1 0E     STA $0EF1,X
//   $BE:8EDC  9E A5 12     STZ $12A5,X
//   $BE:8EDF  A6 84        LDX $84
//   $BE:8EE1  9E F5 16     STZ $16F5,X
//   $BE:8EE4  9E E5 16     STZ $16E5,X
//   $BE:8EE7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_8EA7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_8EA7_M0X0", 0xBE8EA7);

    KIT_BLOCK(0xBE8EA7, kit_cycles(kW16, kW16, {0x9E, 0xA4, 0xB9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BE:8EA7  STZ $1029,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8EA7, 0x84))); // $BE:8EAA  LDY $84
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8EA7, 0x16F5))); // $BE:8EAC  LDA $16F5,Y
    if (kit_branch(cpu, 0xBE8EA7, cpu->flag_z)) goto block_8EDF;         // $BE:8EAF  BEQ $8EDF

    KIT_BLOCK(0xBE8EB1, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_tax16<kNoFlags>(cpu);                                            // $BE:8EB1  TAX
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BE:8EB2  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BE:8EB5  STA $1595,X
    kit_lda16<kNoFlags>(cpu, 0x1000);                                    // $BE:8EB8  LDA #$1000
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8EB1, 0x0C69))); // $BE:8EBB  BIT $0C69,X
    if (kit_branch(cpu, 0xBE8EB1, !cpu->flag_v)) goto block_8EC4;        // $BE:8EBE  BVC $8EC4

    KIT_BLOCK(0xBE8EC0, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:8EC0  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:8EC3  INC A

block_8EC4:
    KIT_BLOCK(0xBE8EC4, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x3C, 0x50}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:8EC4  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, 0x0380);                                    // $BE:8EC7  LDA #$0380
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8EC4, 0x0C69))); // $BE:8ECA  BIT $0C69,X
    if (kit_branch(cpu, 0xBE8EC4, !cpu->flag_v)) goto block_8ED3;        // $BE:8ECD  BVC $8ED3

    KIT_BLOCK(0xBE8ECF, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:8ECF  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:8ED2  INC A

block_8ED3:
    KIT_BLOCK(0xBE8ED3, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D, 0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:8ED3  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, 0xFF00);                                    // $BE:8ED6  LDA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:8ED9  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $BE:8EDC  STZ $12A5,X

block_8EDF:
    KIT_BLOCK(0xBE8EDF, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8EDF, 0x84)));        // $BE:8EDF  LDX $84
    kit_wr16(cpu, kit_abs_x(cpu, 0x16F5), 0);                            // $BE:8EE1  STZ $16F5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x16E5), 0);                            // $BE:8EE4  STZ $16E5,X
    KIT_RTL(0xBE8EE7);                                                   // $BE:8EE7  RTL
}
