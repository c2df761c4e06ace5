// Patrol sub-machine, horizontal pass with bob: random sound countdown,
// vertical bob, movement step, horizontal arrival check; once the horizontal
// move has ended it starts a vertical leg and steps the sub-state back.
// Hit check, then the animation step (tail jump).
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:DEE5 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:DEE2 JSR CODE_B6E133
// stated at: $B6:DEE5 block
// stated at: $B6:DEE7 JSR CODE_B6E1A3
// stated at: $B6:DEEA JSR CODE_B6E151
// stated at: $B6:DEED JSR CODE_B6E1D5
// stated at: $B6:DEF0 block
// stated at: $B6:DEF8 JSR CODE_B6E265
// stated at: $B6:DEFB block
// stated at: $B6:DEFE JSR CODE_B6DF05
// stated at: $B6:DF01 JML Anim_Advance
//
// precision: reconstructed
//
//   $B6:DEDC  A9 2D 00     LDA #$002D
//   $B6:DEDF  A0 1F 00     LDY #$001F
//   $B6:DEE2  20 33 E1     JSR $E133
//   $B6:DEE5  A6 82        LDX $82
//   $B6:DEE7  20 A3 E1     JSR $E1A3
//   $B6:DEEA  20 51 E1     JSR $E151
//   $B6:DEED  20 D5 E1     JSR $E1D5
//   $B6:DEF0  BD F9 14     LDA $14F9,X
//   $B6:DEF3  29 01 00     AND #$0001
//   $B6:DEF6  D0 06        BNE $DEFE
//   $B6:DEF8  20 65 E2     JSR $E265
//   $B6:DEFB  DE 2D 15     DEC $152D,X
//   $B6:DEFE  20 05 DF     JSR $DF05
//   $B6:DF01  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DEDC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DEDC_M0X0", 0xB6DEDC);

    KIT_BLOCK(0xB6DEDC, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x002D);                                    // $B6:DEDC  LDA #$002D
    kit_ldy16(cpu, 0x001F);                                              // $B6:DEDF  LDY #$001F
    KIT_JSR(lbl::CODE_B6E133, 0xB6DEE2);                                 // $B6:DEE2  JSR $E133

    KIT_BLOCK(0xB6DEE5, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DEE5, 0x82)));        // $B6:DEE5  LDX $82
    KIT_JSR(lbl::CODE_B6E1A3, 0xB6DEE7);                                 // $B6:DEE7  JSR $E1A3

    KIT_BLOCK(0xB6DEEA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E151, 0xB6DEEA);                                 // $B6:DEEA  JSR $E151

    KIT_BLOCK(0xB6DEED, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E1D5, 0xB6DEED);                                 // $B6:DEED  JSR $E1D5

    KIT_BLOCK(0xB6DEF0, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DEF0, 0x14F9))); // $B6:DEF0  LDA $14F9,X
    kit_and16(cpu, 0x0001);                                              // $B6:DEF3  AND #$0001
    if (kit_branch(cpu, 0xB6DEF0, !cpu->flag_z)) goto block_DEFE;        // $B6:DEF6  BNE $DEFE

    KIT_BLOCK(0xB6DEF8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E265, 0xB6DEF8);                                 // $B6:DEF8  JSR $E265

    KIT_BLOCK(0xB6DEFB, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:DEFB  DEC $152D,X

block_DEFE:
    KIT_BLOCK(0xB6DEFE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6DF05, 0xB6DEFE);                                 // $B6:DEFE  JSR $DF05

    KIT_BLOCK(0xB6DF01, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6DF01);                                // $B6:DF01  JML $BE:80E1
}
