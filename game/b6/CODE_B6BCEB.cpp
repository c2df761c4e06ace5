// Sprite type $5F: on a run with state word 0 the state becomes 1 and the y
// position moves by $0040 and then by $FFF3 (+$0033 in all, with wrap);
// with any other state it returns at once.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BCEB $B6:BD00 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BCEB block
// stated at: $B6:BCF2 block
// stated at: $B6:BCF3 block
//
// precision: reconstructed
//
//   $B6:BCEB  A6 82        LDX $82
//   $B6:BCED  BD 29 10     LDA $1029,X
//   $B6:BCF0  F0 01        BEQ $BCF3
//   $B6:BCF2  6B           RTL
//   $B6:BCF3  FE 29 10     INC $1029,X
//   $B6:BCF6  BD C1 0B     LDA $0BC1,X
//   $B6:BCF9  18           CLC
//   $B6:BCFA  69 40 00     ADC #$0040
//   $B6:BCFD  9D C1 0B     STA $0BC1,X
//   $B6:BD00  A6 82        LDX $82
//   $B6:BD02  BD C1 0B     LDA $0BC1,X
//   $B6:BD05  18           CLC
//   $B6:BD06  69 F3 FF     ADC #$FFF3
//   $B6:BD09  9D C1 0B     STA $0BC1,X
//   $B6:BD0C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BCEB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BCEB_M0X0", 0xB6BCEB);

    KIT_BLOCK(0xB6BCEB, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BCEB, 0x82))); // $B6:BCEB  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BCEB, 0x1029)));  // $B6:BCED  LDA $1029,X
    if (kit_branch(cpu, 0xB6BCEB, cpu->flag_z)) goto block_BCF3;         // $B6:BCF0  BEQ $BCF3

    KIT_BLOCK(0xB6BCF2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6BCF2);                                                   // $B6:BCF2  RTL

block_BCF3:
    KIT_BLOCK(0xB6BCF3, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0x18, 0x69, 0x9D, 0xA6, 0xBD, 0x18, 0x69, 0x9D, 0x6B}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:BCF3  INC $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BCF3, 0x0BC1))); // $B6:BCF6  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:BCF9  CLC
    kit_adc16<kNoFlags>(cpu, 0x0040);                                    // $B6:BCFA  ADC #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:BCFD  STA $0BC1,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BCF3, 0x82))); // $B6:BD00  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BCF3, 0x0BC1))); // $B6:BD02  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:BD05  CLC
    kit_adc16(cpu, 0xFFF3);                                              // $B6:BD06  ADC #$FFF3
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:BD09  STA $0BC1,X
    KIT_RTL(0xB6BD0C);                                                   // $B6:BD0C  RTL
}
