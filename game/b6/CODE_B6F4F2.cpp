// Millstone Toothrat, path: moves by its speeds (Sprite_ApplyVelocity_Map), the animation
// advances, one step of the path follower CODE_B6AAB7; the animation rate $1139 is half the path
// speed ($13E9 without its offset bit), never below $0100; once the path pointer $1375 is 0 the
// state word rises. The frame ends in CODE_B6F4AC, which has no window check.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F51A) fixes their length.
// free bytes: $B6:F500-$F502 AND #$7FFF for the step's bit test (mnemonic)
// stated at: $B6:F4F9 JSL CODE_B6AAB7
//
// precision: reconstructed
//
//   $B6:F4F2  20 90 93     JSR $9390
//   $B6:F4F5  22 E1 80 BE  JSL $BE:80E1
//   $B6:F4F9  22 B7 AA B6  JSL $B6:AAB7
//   $B6:F4FD  BD E9 13     LDA $13E9,X
//   $B6:F500  29 FF 7F     AND #$7FFF
//   $B6:F503  4A           LSR A
//   $B6:F504  C9 00 01     CMP #$0100
//   $B6:F507  B0 03        BCS $F50C
//   $B6:F509  A9 00 01     LDA #$0100
//   $B6:F50C  9D 39 11     STA $1139,X
//   $B6:F50F  BD 75 13     LDA $1375,X
//   $B6:F512  D0 03        BNE $F517
//   $B6:F514  FE 29 10     INC $1029,X
//   $B6:F517  4C AC F4     JMP $F4AC
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F4F2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F4F2_M0X0", 0xB6F4F2);

    KIT_BLOCK(0xB6F4F2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6F4F2);                    // $B6:F4F2  JSR $9390

    KIT_BLOCK(0xB6F4F5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6F4F5);                                // $B6:F4F5  JSL $BE:80E1

    KIT_BLOCK(0xB6F4F9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6AAB7, 0xB6F4F9);                                 // $B6:F4F9  JSL $B6:AAB7

    KIT_BLOCK(0xB6F4FD, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4A, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F4FD, 0x13E9))); // $B6:F4FD  LDA $13E9,X
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $B6:F500  AND #$7FFF
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:F503  LSR A
    kit_cmp16<kFlagC>(cpu, 0x0100);                                      // $B6:F504  CMP #$0100
    if (kit_branch(cpu, 0xB6F4FD, cpu->flag_c)) goto block_F50C;         // $B6:F507  BCS $F50C

    KIT_BLOCK(0xB6F509, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $B6:F509  LDA #$0100

block_F50C:
    KIT_BLOCK(0xB6F50C, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:F50C  STA $1139,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F50C, 0x1375)));  // $B6:F50F  LDA $1375,X
    if (kit_branch(cpu, 0xB6F50C, !cpu->flag_z)) goto block_F517;        // $B6:F512  BNE $F517

    KIT_BLOCK(0xB6F514, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:F514  INC $1029,X

block_F517:
    KIT_BLOCK(0xB6F517, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6F4AC, 0xB6F517);                                 // $B6:F517  JMP $F4AC
}
