// Lift spawn routine, named by the elevator-lift spawner's records: a lift
// from the init script $B5:8C87 (CODE_B5801C); with a slot, its y velocity
// is the spawner's $0EF1, its y the spawner's $0F25 and its x moves by the
// spawner's $0E89 (16-bit wrap); carry clear. No slot: carry set.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:87F6 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:87F8 $86 direct page, not absolute $0086 (shortest)
// stated at: $B6:87F4 block
// stated at: $B6:87F6 block
// stated at: $B6:8811 block
//
// precision: reconstructed
//
//   $B6:87ED  A0 87 8C     LDY #$8C87
//   $B6:87F0  22 1C 80 B5  JSL $B5:801C
//   $B6:87F4  B0 1B        BCS $8811
//   $B6:87F6  A6 82        LDX $82
//   $B6:87F8  A4 86        LDY $86
//   $B6:87FA  BD F1 0E     LDA $0EF1,X
//   $B6:87FD  99 F1 0E     STA $0EF1,Y
//   $B6:8800  BD 25 0F     LDA $0F25,X
//   $B6:8803  99 C1 0B     STA $0BC1,Y
//   $B6:8806  18           CLC
//   $B6:8807  B9 19 0B     LDA $0B19,Y
//   $B6:880A  7D 89 0E     ADC $0E89,X
//   $B6:880D  99 19 0B     STA $0B19,Y
//   $B6:8810  18           CLC
//   $B6:8811  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B687ED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B687ED_M0X0", 0xB687ED);

    KIT_BLOCK(0xB687ED, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8C87);                                              // $B6:87ED  LDY #$8C87
    KIT_JSL(lbl::CODE_B5801C, 0xB687F0);                                 // $B6:87F0  JSL $B5:801C

    KIT_BLOCK(0xB687F4, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB687F4, cpu->flag_c)) goto block_8811;         // $B6:87F4  BCS $8811

    KIT_BLOCK(0xB687F6, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xBD, 0x99, 0xBD, 0x99, 0x18, 0xB9, 0x7D, 0x99, 0x18}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB687F6, 0x82))); // $B6:87F6  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB687F6, 0x86))); // $B6:87F8  LDY $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB687F6, 0x0EF1))); // $B6:87FA  LDA $0EF1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:87FD  STA $0EF1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB687F6, 0x0F25))); // $B6:8800  LDA $0F25,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:8803  STA $0BC1,Y
    kit_clc(cpu);                                                        // $B6:8806  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB687F6, 0x0B19))); // $B6:8807  LDA $0B19,Y
    kit_adc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB687F6, 0x0E89))); // $B6:880A  ADC $0E89,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:880D  STA $0B19,Y
    kit_clc(cpu);                                                        // $B6:8810  CLC

block_8811:
    KIT_BLOCK(0xB68811, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB68811);                                                   // $B6:8811  RTS
}
