// Minecart: the full track step until the cart is on the ground. $1631,X is pushed (and later
// pulled unused) around the ground, track, frame, ride-end, rider-position and rider-frame steps;
// when $1631,X is then 0 the state word goes one up (from what it is then: the ride-end step may
// have reset it to 1). Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9E1C) fixes their length.
// free bytes: $B6:9DF8-$9DF9 LDX $82 direct page (shortest)
// free bytes: $B6:9E11-$9E12 LDX $82 direct page (shortest)
// stated at: $B6:9DFE JSR CODE_B6A38F
// stated at: $B6:9E01 JSR CODE_B6A249
// stated at: $B6:9E04 JSR CODE_B6A2FC
// stated at: $B6:9E07 JSR CODE_B69FF4
// stated at: $B6:9E0A JSR CODE_B6A01F
// stated at: $B6:9E0D JSR CODE_B6A0CB
// stated at: $B6:9E1B RTL
//
// precision: reconstructed
//
//   $B6:9DF8  A6 82        LDX $82
//   $B6:9DFA  BD 31 16     LDA $1631,X
//   $B6:9DFD  48           PHA
//   $B6:9DFE  20 8F A3     JSR $A38F
//   $B6:9E01  20 49 A2     JSR $A249
//   $B6:9E04  20 FC A2     JSR $A2FC
//   $B6:9E07  20 F4 9F     JSR $9FF4
//   $B6:9E0A  20 1F A0     JSR $A01F
//   $B6:9E0D  20 CB A0     JSR $A0CB
//   $B6:9E10  68           PLA
//   $B6:9E11  A6 82        LDX $82
//   $B6:9E13  BD 31 16     LDA $1631,X
//   $B6:9E16  D0 03        BNE $9E1B
//   $B6:9E18  FE 29 10     INC $1029,X
//   $B6:9E1B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69DF8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69DF8_M0X0", 0xB69DF8);

    KIT_BLOCK(0xB69DF8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69DF8, 0x82))); // $B6:9DF8  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69DF8, 0x1631)));  // $B6:9DFA  LDA $1631,X
    kit_pha16(cpu);                                                      // $B6:9DFD  PHA
    KIT_JSR(lbl::CODE_B6A38F, 0xB69DFE);                                 // $B6:9DFE  JSR $A38F

    KIT_BLOCK(0xB69E01, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69E01);                                 // $B6:9E01  JSR $A249

    KIT_BLOCK(0xB69E04, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69E04);                                 // $B6:9E04  JSR $A2FC

    KIT_BLOCK(0xB69E07, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69FF4, 0xB69E07);                                 // $B6:9E07  JSR $9FF4

    KIT_BLOCK(0xB69E0A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A01F, 0xB69E0A);                                 // $B6:9E0A  JSR $A01F

    KIT_BLOCK(0xB69E0D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69E0D);                                 // $B6:9E0D  JSR $A0CB

    KIT_BLOCK(0xB69E10, kit_cycles(kW16, kW16, {0x68, 0xA6, 0xBD, 0xD0}));
    kit_pla16<kNoFlags>(cpu);                                            // $B6:9E10  PLA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69E10, 0x82))); // $B6:9E11  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69E10, 0x1631)));  // $B6:9E13  LDA $1631,X
    if (kit_branch(cpu, 0xB69E10, !cpu->flag_z)) goto block_9E1B;        // $B6:9E16  BNE $9E1B

    KIT_BLOCK(0xB69E18, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:9E18  INC $1029,X

block_9E1B:
    KIT_BLOCK(0xB69E1B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69E1B);                                                   // $B6:9E1B  RTL
}
