// Patrol sub-machine, vertical pass: random sound countdown (base $2D, mask
// $1F), movement step, both arrival checks; once the vertical move has ended
// it makes sure a horizontal one is under way and advances the sub-state.
// Hit check, then the animation step (tail jump).
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:DEB8 JSR CODE_B6E133
// stated at: $B6:DEBB JSR CODE_B6E151
// stated at: $B6:DEBE JSR CODE_B6E1D5
// stated at: $B6:DEC1 JSR CODE_B6E241
// stated at: $B6:DEC4 block
// stated at: $B6:DECD block
// stated at: $B6:DECF JSR CODE_B6E202
// stated at: $B6:DED2 block
// stated at: $B6:DED5 JSR CODE_B6DF05
// stated at: $B6:DED8 JML Anim_Advance
//
// precision: reconstructed
//
//   $B6:DEB2  A9 2D 00     LDA #$002D
//   $B6:DEB5  A0 1F 00     LDY #$001F
//   $B6:DEB8  20 33 E1     JSR $E133
//   $B6:DEBB  20 51 E1     JSR $E151
//   $B6:DEBE  20 D5 E1     JSR $E1D5
//   $B6:DEC1  20 41 E2     JSR $E241
//   $B6:DEC4  BD F9 14     LDA $14F9,X
//   $B6:DEC7  4A           LSR A
//   $B6:DEC8  29 01 00     AND #$0001
//   $B6:DECB  D0 08        BNE $DED5
//   $B6:DECD  B0 03        BCS $DED2
//   $B6:DECF  20 02 E2     JSR $E202
//   $B6:DED2  FE 2D 15     INC $152D,X
//   $B6:DED5  20 05 DF     JSR $DF05
//   $B6:DED8  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DEB2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DEB2_M0X0", 0xB6DEB2);

    KIT_BLOCK(0xB6DEB2, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x002D);                                    // $B6:DEB2  LDA #$002D
    kit_ldy16(cpu, 0x001F);                                              // $B6:DEB5  LDY #$001F
    KIT_JSR(lbl::CODE_B6E133, 0xB6DEB8);                                 // $B6:DEB8  JSR $E133

    KIT_BLOCK(0xB6DEBB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E151, 0xB6DEBB);                                 // $B6:DEBB  JSR $E151

    KIT_BLOCK(0xB6DEBE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E1D5, 0xB6DEBE);                                 // $B6:DEBE  JSR $E1D5

    KIT_BLOCK(0xB6DEC1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E241, 0xB6DEC1);                                 // $B6:DEC1  JSR $E241

    KIT_BLOCK(0xB6DEC4, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DEC4, 0x14F9))); // $B6:DEC4  LDA $14F9,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:DEC7  LSR A
    kit_and16(cpu, 0x0001);                                              // $B6:DEC8  AND #$0001
    if (kit_branch(cpu, 0xB6DEC4, !cpu->flag_z)) goto block_DED5;        // $B6:DECB  BNE $DED5

    KIT_BLOCK(0xB6DECD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6DECD, cpu->flag_c)) goto block_DED2;         // $B6:DECD  BCS $DED2

    KIT_BLOCK(0xB6DECF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E202, 0xB6DECF);                                 // $B6:DECF  JSR $E202

block_DED2:
    KIT_BLOCK(0xB6DED2, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:DED2  INC $152D,X

block_DED5:
    KIT_BLOCK(0xB6DED5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6DF05, 0xB6DED5);                                 // $B6:DED5  JSR $DF05

    KIT_BLOCK(0xB6DED8, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6DED8);                                // $B6:DED8  JML $BE:80E1
}
