// Step-script boss, run start: the contact test CODE_BFC6EE (carry not used); the sub-state on by
// one, y speed 0; target x = the controller's $0DB9 while the boss's flip bit is set, else its
// $0FC1; x speed = the controller's run speed $0E89, negated while the flip bit is set; the
// controller's speed then grows by its step $0F25 (16-bit, no limit); the long jump to Anim_Start
// starts animation $1A5.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E90A exactly.
// free bytes: $B6:E8D4-$E8D5 LDX $82 direct page (shortest)
// free bytes: $B6:E8F5 INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:E8D0  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E8D4  A6 82        LDX $82
//   $B6:E8D6  FE 2D 15     INC $152D,X
//   $B6:E8D9  9E F1 0E     STZ $0EF1,X
//   $B6:E8DC  BC ED 0D     LDY $0DED,X
//   $B6:E8DF  B9 C1 0F     LDA $0FC1,Y
//   $B6:E8E2  3C 69 0C     BIT $0C69,X
//   $B6:E8E5  50 03        BVC $E8EA
//   $B6:E8E7  B9 B9 0D     LDA $0DB9,Y
//   $B6:E8EA  9D C1 0F     STA $0FC1,X
//   $B6:E8ED  B9 89 0E     LDA $0E89,Y
//   $B6:E8F0  50 04        BVC $E8F6
//   $B6:E8F2  49 FF FF     EOR #$FFFF
//   $B6:E8F5  1A           INC A
//   $B6:E8F6  9D 89 0E     STA $0E89,X
//   $B6:E8F9  B9 89 0E     LDA $0E89,Y
//   $B6:E8FC  18           CLC
//   $B6:E8FD  79 25 0F     ADC $0F25,Y
//   $B6:E900  99 89 0E     STA $0E89,Y
//   $B6:E903  A9 A5 01     LDA #$01A5
//   $B6:E906  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E8D0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E8D0_M0X0", 0xB6E8D0);

    KIT_BLOCK(0xB6E8D0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6E8D0);                                 // $B6:E8D0  JSL $BF:C6EE

    KIT_BLOCK(0xB6E8D4, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0x9E, 0xBC, 0xB9, 0x3C, 0x50}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E8D4, 0x82))); // $B6:E8D4  LDX $82
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:E8D6  INC $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:E8D9  STZ $0EF1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E8D4, 0x0DED))); // $B6:E8DC  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E8D4, 0x0FC1))); // $B6:E8DF  LDA $0FC1,Y
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E8D4, 0x0C69))); // $B6:E8E2  BIT $0C69,X
    if (kit_branch(cpu, 0xB6E8D4, !cpu->flag_v)) goto block_E8EA;        // $B6:E8E5  BVC $E8EA

    KIT_BLOCK(0xB6E8E7, kit_cycles(kW16, kW16, {0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E8E7, 0x0DB9))); // $B6:E8E7  LDA $0DB9,Y

block_E8EA:
    KIT_BLOCK(0xB6E8EA, kit_cycles(kW16, kW16, {0x9D, 0xB9, 0x50}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:E8EA  STA $0FC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E8EA, 0x0E89))); // $B6:E8ED  LDA $0E89,Y
    if (kit_branch(cpu, 0xB6E8EA, !cpu->flag_v)) goto block_E8F6;        // $B6:E8F0  BVC $E8F6

    KIT_BLOCK(0xB6E8F2, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E8F2  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E8F5  INC A

block_E8F6:
    KIT_BLOCK(0xB6E8F6, kit_cycles(kW16, kW16, {0x9D, 0xB9, 0x18, 0x79, 0x99, 0xA9, 0x5C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:E8F6  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E8F6, 0x0E89))); // $B6:E8F9  LDA $0E89,Y
    kit_clc(cpu);                                                        // $B6:E8FC  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E8F6, 0x0F25))); // $B6:E8FD  ADC $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:E900  STA $0E89,Y
    kit_lda16(cpu, 0x01A5);                                              // $B6:E903  LDA #$01A5
    KIT_JML(lbl::Anim_Start, 0xB6E906);                                  // $B6:E906  JML $BE:80AF
}
