// Hero state $25, the hero on a vertical rope (the sprite whose slot the
// ride word $1B01 holds, type $30). Hit events first; then bits 3 and 7 of
// GameStateFlags are set. A rope of another type ends the ride (CODE_BF952B:
// state 0, animation 8) with no physics step. Otherwise the hero takes the
// rope's X position, may let go when more than $18 pixels below it
// (CODE_BFA0BE), climbs with input set 9, approaches its Y target by an
// eighth (CODE_BFB1E5, index 0), is held below screen line $28
// (CODE_BFA095); its X target moves into $13E9 and becomes 0; the physics
// step without gravity runs with the rope's vertical speed $14C5 added to
// the Y velocity, which is put back afterwards. The camera offset $1A69 is
// 0, or $50 on a rope of mode 2 whose X velocity is not negative.
//
// extent: $BF:94B3-$952A, the routine's stated addresses
// free bytes: $BF:94C4 $BF:94E6 $BF:9505 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:94B3 JSR Player_HandleHitEvents
// stated at: $BF:94D4 JSR CODE_BFA0BE
// stated at: $BF:94DA JSR Player_ProcessInput
// stated at: $BF:94E0 JSR CODE_BFB1E5
// stated at: $BF:94E3 JSR CODE_BFA095
// stated at: $BF:9501 JSL CODE_BF8587
// stated at: $BF:9526 RTL
// stated at: $BF:9527 JSR CODE_BF952B
// stated at: $BF:952A RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix every instruction length.
//
//   $BF:94B3  20 F7 A0     JSR $A0F7
//   $BF:94B6  B0 6E        BCS $9526
//   $BF:94B8  AD 79 05     LDA $0579
//   $BF:94BB  09 88 00     ORA #$0088
//   $BF:94BE  8D 79 05     STA $0579
//   $BF:94C1  AC 01 1B     LDY $1B01
//   $BF:94C4  A6 82        LDX $82
//   $BF:94C6  B9 45 0D     LDA $0D45,Y
//   $BF:94C9  C9 30 00     CMP #$0030
//   $BF:94CC  D0 59        BNE $9527
//   $BF:94CE  B9 19 0B     LDA $0B19,Y
//   $BF:94D1  9D 19 0B     STA $0B19,X
//   $BF:94D4  20 BE A0     JSR $A0BE
//   $BF:94D7  A9 09 00     LDA #$0009
//   $BF:94DA  20 7C B2     JSR $B27C
//   $BF:94DD  A9 00 00     LDA #$0000
//   $BF:94E0  20 E5 B1     JSR $B1E5
//   $BF:94E3  20 95 A0     JSR $A095
//   $BF:94E6  A6 82        LDX $82
//   $BF:94E8  BD 25 0F     LDA $0F25,X
//   $BF:94EB  9D E9 13     STA $13E9,X
//   $BF:94EE  9E 25 0F     STZ $0F25,X
//   $BF:94F1  BD F1 0E     LDA $0EF1,X
//   $BF:94F4  48           PHA
//   $BF:94F5  AC 01 1B     LDY $1B01
//   $BF:94F8  F0 04        BEQ $94FE
//   $BF:94FA  18           CLC
//   $BF:94FB  79 C5 14     ADC $14C5,Y
//   $BF:94FE  9D F1 0E     STA $0EF1,X
//   $BF:9501  22 87 85 BF  JSL $BF:8587
//   $BF:9505  A6 82        LDX $82
//   $BF:9507  68           PLA
//   $BF:9508  9D F1 0E     STA $0EF1,X
//   $BF:950B  9C 69 1A     STZ $1A69
//   $BF:950E  AC 01 1B     LDY $1B01
//   $BF:9511  F0 13        BEQ $9526
//   $BF:9513  B9 2D 15     LDA $152D,Y
//   $BF:9516  C9 02 00     CMP #$0002
//   $BF:9519  D0 0B        BNE $9526
//   $BF:951B  B9 89 0E     LDA $0E89,Y
//   $BF:951E  30 06        BMI $9526
//   $BF:9520  A9 50 00     LDA #$0050
//   $BF:9523  8D 69 1A     STA $1A69
//   $BF:9526  6B           RTL
//   $BF:9527  20 2B 95     JSR $952B
//   $BF:952A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF94B3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF94B3_M0X0", 0xBF94B3);

    KIT_BLOCK(0xBF94B3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF94B3);                      // $BF:94B3  JSR $A0F7

    KIT_BLOCK(0xBF94B6, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF94B6, cpu->flag_c)) goto block_9526;         // $BF:94B6  BCS $9526

    KIT_BLOCK(0xBF94B8, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0xAC, 0xA6, 0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:94B8  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0088);                                    // $BF:94BB  ORA #$0088
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:94BE  STA $0579
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));       // $BF:94C1  LDY $1B01
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF94B8, 0x82))); // $BF:94C4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF94B8, 0x0D45))); // $BF:94C6  LDA $0D45,Y
    kit_cmp16(cpu, 0x0030);                                              // $BF:94C9  CMP #$0030
    if (kit_branch(cpu, 0xBF94B8, !cpu->flag_z)) goto block_9527;        // $BF:94CC  BNE $9527

    KIT_BLOCK(0xBF94CE, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF94CE, 0x0B19)));  // $BF:94CE  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:94D1  STA $0B19,X
    KIT_JSR(lbl::CODE_BFA0BE, 0xBF94D4);                                 // $BF:94D4  JSR $A0BE

    KIT_BLOCK(0xBF94D7, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0009);                                              // $BF:94D7  LDA #$0009
    KIT_JSR(lbl::Player_ProcessInput, 0xBF94DA);                         // $BF:94DA  JSR $B27C

    KIT_BLOCK(0xBF94DD, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0000);                                              // $BF:94DD  LDA #$0000
    KIT_JSR(lbl::CODE_BFB1E5, 0xBF94E0);                                 // $BF:94E0  JSR $B1E5

    KIT_BLOCK(0xBF94E3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA095, 0xBF94E3);                                 // $BF:94E3  JSR $A095

    KIT_BLOCK(0xBF94E6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0x9E, 0xBD, 0x48, 0xAC, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF94E6, 0x82))); // $BF:94E6  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF94E6, 0x0F25))); // $BF:94E8  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:94EB  STA $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:94EE  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF94E6, 0x0EF1))); // $BF:94F1  LDA $0EF1,X
    kit_pha16(cpu);                                                      // $BF:94F4  PHA
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));                 // $BF:94F5  LDY $1B01
    if (kit_branch(cpu, 0xBF94E6, cpu->flag_z)) goto block_94FE;         // $BF:94F8  BEQ $94FE

    KIT_BLOCK(0xBF94FA, kit_cycles(kW16, kW16, {0x18, 0x79}));
    kit_clc(cpu);                                                        // $BF:94FA  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF94FA, 0x14C5)));  // $BF:94FB  ADC $14C5,Y

block_94FE:
    KIT_BLOCK(0xBF94FE, kit_cycles(kW16, kW16, {0x9D, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:94FE  STA $0EF1,X
    KIT_JSL(lbl::CODE_BF8587, 0xBF9501);                                 // $BF:9501  JSL $BF:8587

    KIT_BLOCK(0xBF9505, kit_cycles(kW16, kW16, {0xA6, 0x68, 0x9D, 0x9C, 0xAC, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9505, 0x82))); // $BF:9505  LDX $82
    kit_pla16<kNoFlags>(cpu);                                            // $BF:9507  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9508  STA $0EF1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), 0);                              // $BF:950B  STZ $1A69
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));                 // $BF:950E  LDY $1B01
    if (kit_branch(cpu, 0xBF9505, cpu->flag_z)) goto block_9526;         // $BF:9511  BEQ $9526

    KIT_BLOCK(0xBF9513, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9513, 0x152D))); // $BF:9513  LDA $152D,Y
    kit_cmp16(cpu, 0x0002);                                              // $BF:9516  CMP #$0002
    if (kit_branch(cpu, 0xBF9513, !cpu->flag_z)) goto block_9526;        // $BF:9519  BNE $9526

    KIT_BLOCK(0xBF951B, kit_cycles(kW16, kW16, {0xB9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF951B, 0x0E89)));  // $BF:951B  LDA $0E89,Y
    if (kit_branch(cpu, 0xBF951B, cpu->flag_n)) goto block_9526;         // $BF:951E  BMI $9526

    KIT_BLOCK(0xBF9520, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0050);                                              // $BF:9520  LDA #$0050
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a);                         // $BF:9523  STA $1A69

block_9526:
    KIT_BLOCK(0xBF9526, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9526);                                                   // $BF:9526  RTL

block_9527:
    KIT_BLOCK(0xBF9527, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF952B, 0xBF9527);                                 // $BF:9527  JSR $952B

    KIT_BLOCK(0xBF952A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF952A);                                                   // $BF:952A  RTL
}
