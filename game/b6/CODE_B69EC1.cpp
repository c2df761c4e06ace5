// Minecart in the air after a jump: the join, ground, track, frame, rider-frame and rider-position
// steps and the off-screen check; while the Y speed is negative the landing effects run with A =
// $FFFF, and carry clear (on the ground) gives state 3 and collision class 8 (also on a slot the
// off-screen check has freed). Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9EF1) fixes their length.
// free bytes: none
// stated at: $B6:9EC1 JSR CODE_B69F36
// stated at: $B6:9EC4 JSR CODE_B6A38F
// stated at: $B6:9EC7 JSR CODE_B6A249
// stated at: $B6:9ECA JSR CODE_B6A2FC
// stated at: $B6:9ECD JSR CODE_B6A0CB
// stated at: $B6:9ED0 JSR CODE_B6A01F
// stated at: $B6:9ED3 JSL CODE_BDF4BA
// stated at: $B6:9EDF JSR CODE_B6A523
// stated at: $B6:9EF0 RTL
//
// precision: reconstructed
//
//   $B6:9EC1  20 36 9F     JSR $9F36
//   $B6:9EC4  20 8F A3     JSR $A38F
//   $B6:9EC7  20 49 A2     JSR $A249
//   $B6:9ECA  20 FC A2     JSR $A2FC
//   $B6:9ECD  20 CB A0     JSR $A0CB
//   $B6:9ED0  20 1F A0     JSR $A01F
//   $B6:9ED3  22 BA F4 BD  JSL $BD:F4BA
//   $B6:9ED7  BD F1 0E     LDA $0EF1,X
//   $B6:9EDA  10 14        BPL $9EF0
//   $B6:9EDC  A9 FF FF     LDA #$FFFF
//   $B6:9EDF  20 23 A5     JSR $A523
//   $B6:9EE2  B0 0C        BCS $9EF0
//   $B6:9EE4  A9 03 00     LDA #$0003
//   $B6:9EE7  9D 29 10     STA $1029,X
//   $B6:9EEA  A9 08 00     LDA #$0008
//   $B6:9EED  9D A1 11     STA $11A1,X
//   $B6:9EF0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69EC1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69EC1_M0X0", 0xB69EC1);

    KIT_BLOCK(0xB69EC1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F36, 0xB69EC1);                                // $B6:9EC1  JSR $9F36

    KIT_BLOCK(0xB69EC4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A38F, 0xB69EC4);                                // $B6:9EC4  JSR $A38F

    KIT_BLOCK(0xB69EC7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69EC7);                                // $B6:9EC7  JSR $A249

    KIT_BLOCK(0xB69ECA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69ECA);                                // $B6:9ECA  JSR $A2FC

    KIT_BLOCK(0xB69ECD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69ECD);                                // $B6:9ECD  JSR $A0CB

    KIT_BLOCK(0xB69ED0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A01F, 0xB69ED0);                                // $B6:9ED0  JSR $A01F

    KIT_BLOCK(0xB69ED3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69ED3);                                // $B6:9ED3  JSL $BD:F4BA

    KIT_BLOCK(0xB69ED7, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69ED7, 0x0EF1))); // $B6:9ED7  LDA $0EF1,X
    if (kit_branch(cpu, 0xB69ED7, !cpu->flag_n)) goto block_9EF0;       // $B6:9EDA  BPL $9EF0

    KIT_BLOCK(0xB69EDC, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0xFFFF);                                             // $B6:9EDC  LDA #$FFFF
    KIT_JSR(lbl::CODE_B6A523, 0xB69EDF);                                // $B6:9EDF  JSR $A523

    KIT_BLOCK(0xB69EE2, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69EE2, cpu->flag_c)) goto block_9EF0;        // $B6:9EE2  BCS $9EF0

    KIT_BLOCK(0xB69EE4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                   // $B6:9EE4  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                      // $B6:9EE7  STA $1029,X
    kit_lda16(cpu, 0x0008);                                             // $B6:9EEA  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                      // $B6:9EED  STA $11A1,X

block_9EF0:
    KIT_BLOCK(0xB69EF0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69EF0);                                                  // $B6:9EF0  RTL
}
