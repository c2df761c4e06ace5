// Entry start of the breakable wall (Y = OtherSpriteSlot, the hero found by the contact test):
// hero state $1F, wall state 2, the hero's $145D = the wall's $145D,X (the whole word), hero y =
// wall y - 1 + $1491,X. Then, unless bit 11 ($0800) of the destination entrance's flag word (the
// table at $81:D102, word 2 x $1375,X) is set or the progress bit $12D9,X is 0, CODE_BCB912
// records that bit, with the carry that doubling $1375,X left; RTL.
//
// Bytes reconstructed from the routine's steps; they end 5 bytes before the next label ($B6:C614),
// which stay unlisted.
// extent: $B6:C5D4-$C613, up to the next label CODE_B6C614
// gap: $B6:C60F-$C613 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:C5D4-$C5D5 LDY $88 direct page (shortest)
// free bytes: $B6:C5DC-$C5DD LDX $82 direct page (shortest)
// free bytes: $B6:C5ED DEC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C5FE-$C600 AND #$0800 for the step's bit test (mnemonic)
// free bytes: $B6:C603-$C604 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C5D4  A4 88        LDY $88
//   $B6:C5D6  A9 1F 00     LDA #$001F
//   $B6:C5D9  99 29 10     STA $1029,Y
//   $B6:C5DC  A6 82        LDX $82
//   $B6:C5DE  A9 02 00     LDA #$0002
//   $B6:C5E1  9D 29 10     STA $1029,X
//   $B6:C5E4  BD 5D 14     LDA $145D,X
//   $B6:C5E7  99 5D 14     STA $145D,Y
//   $B6:C5EA  BD C1 0B     LDA $0BC1,X
//   $B6:C5ED  3A           DEC A
//   $B6:C5EE  18           CLC
//   $B6:C5EF  7D 91 14     ADC $1491,X
//   $B6:C5F2  99 C1 0B     STA $0BC1,Y
//   $B6:C5F5  BD 75 13     LDA $1375,X
//   $B6:C5F8  0A           ASL A
//   $B6:C5F9  AA           TAX
//   $B6:C5FA  BF 02 D1 81  LDA $81:D102,X
//   $B6:C5FE  29 00 08     AND #$0800
//   $B6:C601  D0 0B        BNE $C60E
//   $B6:C603  A6 82        LDX $82
//   $B6:C605  BD D9 12     LDA $12D9,X
//   $B6:C608  F0 04        BEQ $C60E
//   $B6:C60A  22 12 B9 BC  JSL $BC:B912
//   $B6:C60E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C5D4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C5D4_M0X0", 0xB6C5D4);

    KIT_BLOCK(0xB6C5D4, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA6, 0xA9, 0x9D, 0xBD, 0x99, 0xBD, 0x3A, 0x18, 0x7D, 0x99, 0xBD, 0x0A, 0xAA, 0xBF, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C5D4, 0x88))); // $B6:C5D4  LDY $88
    kit_lda16<kNoFlags>(cpu, 0x001F);                                    // $B6:C5D6  LDA #$001F
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:C5D9  STA $1029,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C5D4, 0x82))); // $B6:C5DC  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:C5DE  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:C5E1  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C5D4, 0x145D))); // $B6:C5E4  LDA $145D,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $B6:C5E7  STA $145D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C5D4, 0x0BC1))); // $B6:C5EA  LDA $0BC1,X
    kit_dec_a16<kNoFlags>(cpu);                                          // $B6:C5ED  DEC A
    kit_clc(cpu);                                                        // $B6:C5EE  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C5D4, 0x1491))); // $B6:C5EF  ADC $1491,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:C5F2  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C5D4, 0x1375))); // $B6:C5F5  LDA $1375,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:C5F8  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:C5F9  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $B6:C5FA  LDA $81:D102,X
    kit_and16(cpu, 0x0800);                                              // $B6:C5FE  AND #$0800
    if (kit_branch(cpu, 0xB6C5D4, !cpu->flag_z)) goto block_C60E;        // $B6:C601  BNE $C60E

    KIT_BLOCK(0xB6C603, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C603, 0x82))); // $B6:C603  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C603, 0x12D9)));  // $B6:C605  LDA $12D9,X
    if (kit_branch(cpu, 0xB6C603, cpu->flag_z)) goto block_C60E;         // $B6:C608  BEQ $C60E

    KIT_BLOCK(0xB6C60A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB912, 0xB6C60A);                                 // $B6:C60A  JSL $BC:B912

block_C60E:
    KIT_BLOCK(0xB6C60E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C60E);                                                   // $B6:C60E  RTL
}
