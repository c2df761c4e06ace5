// Keeps a hero held on the sprite in slot $1B01 from rising past screen row
// 40: when the held sprite's $14C5 plus the hero's Y target speed $0F8D is
// not negative, and the hero's screen row minus 40 is (the first
// subtraction takes the addition's carry, so the limit is row 41 when the
// addition did not carry), the hero's Y target speed becomes 0 and its y
// is pulled down to the limit. Leaves X = CurrentSpriteSlot, Y = $1B01.
//
// The instructions are given by the routine's blocks; the block addresses
// and the next routine at $A0BE fix the branch offsets.
// extent: $BF:A095-$A0BD, the routine's stated addresses
// stated at: $BF:A095 block
// stated at: $BF:A0A3 block
// stated at: $BF:A0B2 block
// stated at: $BF:A0B2 RTS
// stated at: $BF:A0B3 block
// stated at: $BF:A0BD RTS
//
// precision: instruction
//
//   $BF:A095  AC 01 1B     LDY $1B01
//   $BF:A098  A6 82        LDX $82
//   $BF:A09A  B9 C5 14     LDA $14C5,Y
//   $BF:A09D  18           CLC
//   $BF:A09E  7D 8D 0F     ADC $0F8D,X
//   $BF:A0A1  30 0F        BMI $A0B2
//   $BF:A0A3  A5 4A        LDA $4A
//   $BF:A0A5  FD C1 0B     SBC $0BC1,X
//   $BF:A0A8  38           SEC
//   $BF:A0A9  ED 95 08     SBC $0895
//   $BF:A0AC  38           SEC
//   $BF:A0AD  E9 28 00     SBC #$0028
//   $BF:A0B0  30 01        BMI $A0B3
//   $BF:A0B2  60           RTS
//   $BF:A0B3  9E 8D 0F     STZ $0F8D,X
//   $BF:A0B6  18           CLC
//   $BF:A0B7  7D C1 0B     ADC $0BC1,X
//   $BF:A0BA  9D C1 0B     STA $0BC1,X
//   $BF:A0BD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA095_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA095_M0X0", 0xBFA095);

    KIT_BLOCK(0xBFA095, kit_cycles(kW16, kW16, {0xAC, 0xA6, 0xB9, 0x18, 0x7D, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));       // $BF:A095  LDY $1B01
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA095, 0x82))); // $BF:A098  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA095, 0x14C5))); // $BF:A09A  LDA $14C5,Y
    kit_clc(cpu);                                                        // $BF:A09D  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA095, 0x0F8D)));  // $BF:A09E  ADC $0F8D,X
    if (kit_branch(cpu, 0xBFA095, cpu->flag_n)) goto block_A0B2;         // $BF:A0A1  BMI $A0B2

    KIT_BLOCK(0xBFA0A3, kit_cycles(kW16, kW16, {0xA5, 0xFD, 0x38, 0xED, 0x38, 0xE9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA0A3, 0x4A))); // $BF:A0A3  LDA $4A
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA0A3, 0x0BC1))); // $BF:A0A5  SBC $0BC1,X
    kit_sec(cpu);                                                        // $BF:A0A8  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BF:A0A9  SBC $0895
    kit_sec(cpu);                                                        // $BF:A0AC  SEC
    kit_sbc16(cpu, 0x0028);                                              // $BF:A0AD  SBC #$0028
    if (kit_branch(cpu, 0xBFA0A3, cpu->flag_n)) goto block_A0B3;         // $BF:A0B0  BMI $A0B3

block_A0B2:
    KIT_BLOCK(0xBFA0B2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA0B2);                                                   // $BF:A0B2  RTS

block_A0B3:
    KIT_BLOCK(0xBFA0B3, kit_cycles(kW16, kW16, {0x9E, 0x18, 0x7D, 0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $BF:A0B3  STZ $0F8D,X
    kit_clc(cpu);                                                        // $BF:A0B6  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA0B3, 0x0BC1)));  // $BF:A0B7  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:A0BA  STA $0BC1,X
    KIT_RTS(0xBFA0BD);                                                   // $BF:A0BD  RTS
}
