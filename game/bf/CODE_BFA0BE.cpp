// Ends the hero's hold on the sprite in slot $1B01 (CODE_BF952B: state 0,
// animation 8) when the hero is more than 24 pixels below it (bit 15 of
// hero y - sprite y + 24 set); otherwise returns with Y = CurrentSpriteSlot
// and X = $1B01.
//
// The instructions are given by the routine's blocks; the block addresses,
// the call at $A0D1 and the next routine at $A0D5 fix the branch offset.
// extent: $BF:A0BE-$A0D4, the routine's stated addresses
// stated at: $BF:A0BE block
// stated at: $BF:A0D0 block
// stated at: $BF:A0D0 RTS
// stated at: $BF:A0D1 block
// stated at: $BF:A0D1 JSR CODE_BF952B
// stated at: $BF:A0D4 block
// stated at: $BF:A0D4 RTS
//
// precision: instruction
//
//   $BF:A0BE  A4 82        LDY $82
//   $BF:A0C0  AE 01 1B     LDX $1B01
//   $BF:A0C3  B9 C1 0B     LDA $0BC1,Y
//   $BF:A0C6  38           SEC
//   $BF:A0C7  FD C1 0B     SBC $0BC1,X
//   $BF:A0CA  18           CLC
//   $BF:A0CB  69 18 00     ADC #$0018
//   $BF:A0CE  30 01        BMI $A0D1
//   $BF:A0D0  60           RTS
//   $BF:A0D1  20 2B 95     JSR $952B
//   $BF:A0D4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA0BE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA0BE_M0X0", 0xBFA0BE);

    KIT_BLOCK(0xBFA0BE, kit_cycles(kW16, kW16, {0xA4, 0xAE, 0xB9, 0x38, 0xFD, 0x18, 0x69, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA0BE, 0x82))); // $BF:A0BE  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));       // $BF:A0C0  LDX $1B01
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA0BE, 0x0BC1))); // $BF:A0C3  LDA $0BC1,Y
    kit_sec(cpu);                                                        // $BF:A0C6  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA0BE, 0x0BC1))); // $BF:A0C7  SBC $0BC1,X
    kit_clc(cpu);                                                        // $BF:A0CA  CLC
    kit_adc16(cpu, 0x0018);                                              // $BF:A0CB  ADC #$0018
    if (kit_branch(cpu, 0xBFA0BE, cpu->flag_n)) goto block_A0D1;         // $BF:A0CE  BMI $A0D1

    KIT_BLOCK(0xBFA0D0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA0D0);                                                   // $BF:A0D0  RTS

block_A0D1:
    KIT_BLOCK(0xBFA0D1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF952B, 0xBFA0D1);                                 // $BF:A0D1  JSR $952B

    KIT_BLOCK(0xBFA0D4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA0D4);                                                   // $BF:A0D4  RTS
}
