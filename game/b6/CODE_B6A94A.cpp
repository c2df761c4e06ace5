// Shark and piranha enemies, state 0 (swimming): the hit test first; a hit
// sets up the death (state 1, out of the collision searches, Y speed $0600,
// display word $00F4) and ends in the death animation of the type
// (CODE_B6A992) through Anim_Start. Otherwise the sprite's movement routine
// number $152D runs through the shared state-routine entry, the animation
// advances, the contact test hurts the hero on overlap and the wide
// off-screen check ends the frame.
//
// Bytes assembled from the routine's instructions.
//
// stated at: $B6:A94A JSL CODE_BFC6C9
// stated at: $B6:A950 block
// stated at: $B6:A959 JSL Anim_Advance
// stated at: $B6:A95D JSL CODE_BFC6EE
// stated at: $B6:A961 JML
// stated at: $B6:A965 block
// stated at: $B6:A97C JSR CODE_B6A992
// stated at: $B6:A97F JML
//
// precision: instruction
//
//   $B6:A94A  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:A94E  B0 15        BCS $A965
//   $B6:A950  A6 82        LDX $82
//   $B6:A952  BD 2D 15     LDA $152D,X
//   $B6:A955  22 75 F1 BF  JSL $BF:F175
//   $B6:A959  22 E1 80 BE  JSL $BE:80E1
//   $B6:A95D  22 EE C6 BF  JSL $BF:C6EE
//   $B6:A961  5C EE F4 BD  JML $BD:F4EE
//   $B6:A965  A6 82        LDX $82
//   $B6:A967  A9 01 00     LDA #$0001
//   $B6:A96A  9D 29 10     STA $1029,X
//   $B6:A96D  9E A1 11     STZ $11A1,X
//   $B6:A970  A9 00 06     LDA #$0600
//   $B6:A973  9D F1 0E     STA $0EF1,X
//   $B6:A976  A9 F4 00     LDA #$00F4
//   $B6:A979  9D 8D 0B     STA $0B8D,X
//   $B6:A97C  20 92 A9     JSR $A992
//   $B6:A97F  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A94A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A94A_M0X0", 0xB6A94A);

    KIT_BLOCK(0xB6A94A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB6A94A);                                 // $B6:A94A  JSL $BF:C6C9

    KIT_BLOCK(0xB6A94E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6A94E, cpu->flag_c)) goto block_A965;         // $B6:A94E  BCS $A965

    KIT_BLOCK(0xB6A950, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A950, 0x82))); // $B6:A950  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A950, 0x152D)));  // $B6:A952  LDA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6A955);                 // $B6:A955  JSL $BF:F175

    KIT_BLOCK(0xB6A959, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A959);                                // $B6:A959  JSL $BE:80E1

    KIT_BLOCK(0xB6A95D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6A95D);                                 // $B6:A95D  JSL $BF:C6EE

    KIT_BLOCK(0xB6A961, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xB6A961);                                 // $B6:A961  JML $BD:F4EE

block_A965:
    KIT_BLOCK(0xB6A965, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A965, 0x82))); // $B6:A965  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:A967  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:A96A  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:A96D  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:A970  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A973  STA $0EF1,X
    kit_lda16(cpu, 0x00F4);                                              // $B6:A976  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:A979  STA $0B8D,X
    KIT_JSR(lbl::CODE_B6A992, 0xB6A97C);                                 // $B6:A97C  JSR $A992

    KIT_BLOCK(0xB6A97F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Start, 0xB6A97F);                                  // $B6:A97F  JML $BE:80AF
}
