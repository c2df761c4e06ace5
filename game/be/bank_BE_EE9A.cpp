// Set the animation timer from the child: Y = $14F9,X; with the child's
// $14F9 at 0 the run before the entry stores $1105,X = $4000; otherwise v =
// the child's $14C5, minus $30 when it is at least $30, plus 8 (SEC, ADC
// #7), its bytes swapped into $1105,X. Long return (two exits).
//
// Bytes reconstructed from the routine's steps. The stated ranges fix the
// lengths: the entry's run fills $BE:EE9A-$EEB6 exactly with an explicit SEC
// before the subtraction; the second run is the $4000 case at $BE:EE93.
//
// extent: $BE:EE9A-$EEB6, the routine's stated addresses
// extent: $BE:EE93-$EE99, the routine's stated addresses before its entry
// free bytes: none
//
// stated at: $BE:EE93 block
//
// precision: reconstructed
//
//   $BE:EE9A  BC F9 14     LDY $14F9,X
//   $BE:EE9D  B9 F9 14     LDA $14F9,Y
//   $BE:EEA0  F0 F1        BEQ $EE93
//   $BE:EEA2  B9 C5 14     LDA $14C5,Y
//   $BE:EEA5  C9 30 00     CMP #$0030
//   $BE:EEA8  90 04        BCC $EEAE
//   $BE:EEAA  38           SEC
//   $BE:EEAB  E9 30 00     SBC #$0030
//   $BE:EEAE  38           SEC
//   $BE:EEAF  69 07 00     ADC #$0007
//   $BE:EEB2  EB           XBA
//   $BE:EEB3  9D 05 11     STA $1105,X
//   $BE:EEB6  6B           RTL
//
//   $BE:EE93  A9 00 40     LDA #$4000
//   $BE:EE96  9D 05 11     STA $1105,X
//   $BE:EE99  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EE9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EE9A_M0X0", 0xBEEE9A);

    KIT_BLOCK(0xBEEE9A, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEE9A, 0x14F9))); // $BE:EE9A  LDY $14F9,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEEE9A, 0x14F9))); // $BE:EE9D  LDA $14F9,Y
    if (kit_branch(cpu, 0xBEEE9A, cpu->flag_z)) goto block_EE93;         // $BE:EEA0  BEQ $EE93

    KIT_BLOCK(0xBEEEA2, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEEEA2, 0x14C5))); // $BE:EEA2  LDA $14C5,Y
    kit_cmp16<kFlagC>(cpu, 0x0030);                                      // $BE:EEA5  CMP #$0030
    if (kit_branch(cpu, 0xBEEEA2, !cpu->flag_c)) goto block_EEAE;        // $BE:EEA8  BCC $EEAE

    KIT_BLOCK(0xBEEEAA, kit_cycles(kW16, kW16, {0x38, 0xE9}));
    kit_sec(cpu);                                                        // $BE:EEAA  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0030);                                    // $BE:EEAB  SBC #$0030

block_EEAE:
    KIT_BLOCK(0xBEEEAE, kit_cycles(kW16, kW16, {0x38, 0x69, 0xEB, 0x9D, 0x6B}));
    kit_sec(cpu);                                                        // $BE:EEAE  SEC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0007);                             // $BE:EEAF  ADC #$0007
    kit_xba(cpu);                                                        // $BE:EEB2  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:EEB3  STA $1105,X
    KIT_RTL(0xBEEEB6);                                                   // $BE:EEB6  RTL

block_EE93:
    KIT_BLOCK(0xBEEE93, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x4000);                                              // $BE:EE93  LDA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:EE96  STA $1105,X
    KIT_RTL(0xBEEE99);                                                   // $BE:EE99  RTL
}
