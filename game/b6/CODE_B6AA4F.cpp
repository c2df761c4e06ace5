// Octopus, state 1 (following the path): moves by its speeds (Sprite_ApplyVelocity_Map), one
// animation tick (X = the slot), one step of the path follower CODE_B6AAB7; the animation rate
// $1139 is half the path speed ($13E9 without its offset bit), never below $0100; once the path
// has ended ($1375 = 0) state 2 and animation $0179, which sets the rate back to $0100. No off-
// screen check.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AA7C) fixes their length.
// free bytes: $B6:AA5D-$AA5F AND #$7FFF for the step's bit test (mnemonic)
// stated at: $B6:AA56 JSL CODE_B6AAB7
//
// precision: reconstructed
//
//   $B6:AA4F  20 90 93     JSR $9390
//   $B6:AA52  22 E1 80 BE  JSL $BE:80E1
//   $B6:AA56  22 B7 AA B6  JSL $B6:AAB7
//   $B6:AA5A  BD E9 13     LDA $13E9,X
//   $B6:AA5D  29 FF 7F     AND #$7FFF
//   $B6:AA60  4A           LSR A
//   $B6:AA61  C9 00 01     CMP #$0100
//   $B6:AA64  B0 03        BCS $AA69
//   $B6:AA66  A9 00 01     LDA #$0100
//   $B6:AA69  9D 39 11     STA $1139,X
//   $B6:AA6C  BD 75 13     LDA $1375,X
//   $B6:AA6F  D0 0A        BNE $AA7B
//   $B6:AA71  FE 29 10     INC $1029,X
//   $B6:AA74  A9 79 01     LDA #$0179
//   $B6:AA77  22 AF 80 BE  JSL $BE:80AF
//   $B6:AA7B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AA4F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AA4F_M0X0", 0xB6AA4F);

    KIT_BLOCK(0xB6AA4F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6AA4F);                    // $B6:AA4F  JSR $9390

    KIT_BLOCK(0xB6AA52, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6AA52);                                // $B6:AA52  JSL $BE:80E1

    KIT_BLOCK(0xB6AA56, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6AAB7, 0xB6AA56);                                 // $B6:AA56  JSL $B6:AAB7

    KIT_BLOCK(0xB6AA5A, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4A, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AA5A, 0x13E9))); // $B6:AA5A  LDA $13E9,X
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $B6:AA5D  AND #$7FFF
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:AA60  LSR A
    kit_cmp16<kFlagC>(cpu, 0x0100);                                      // $B6:AA61  CMP #$0100
    if (kit_branch(cpu, 0xB6AA5A, cpu->flag_c)) goto block_AA69;         // $B6:AA64  BCS $AA69

    KIT_BLOCK(0xB6AA66, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $B6:AA66  LDA #$0100

block_AA69:
    KIT_BLOCK(0xB6AA69, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:AA69  STA $1139,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AA69, 0x1375)));  // $B6:AA6C  LDA $1375,X
    if (kit_branch(cpu, 0xB6AA69, !cpu->flag_z)) goto block_AA7B;        // $B6:AA6F  BNE $AA7B

    KIT_BLOCK(0xB6AA71, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x22}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:AA71  INC $1029,X
    kit_lda16(cpu, 0x0179);                                              // $B6:AA74  LDA #$0179
    KIT_JSL(lbl::Anim_Start, 0xB6AA77);                                  // $B6:AA77  JSL $BE:80AF

block_AA7B:
    KIT_BLOCK(0xB6AA7B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AA7B);                                                   // $B6:AA7B  RTL
}
