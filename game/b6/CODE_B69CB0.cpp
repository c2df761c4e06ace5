// Minecart with its riders aboard: the other hero may join, the distance above the ground $1631,X
// is kept on the stack over the ground, rolling sound, track, frame, ride-end, rider-position,
// rider-frame and button steps, then handed in A to the landing effects (CODE_B6A523, carry not
// used). Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9CD6) fixes their length.
// free bytes: $B6:9CB3-$9CB4 LDX $82 direct page (shortest)
// stated at: $B6:9CB0 JSR CODE_B69F36
// stated at: $B6:9CB9 JSR CODE_B6A38F
// stated at: $B6:9CBC JSR CODE_B69F08
// stated at: $B6:9CBF JSR CODE_B6A249
// stated at: $B6:9CC2 JSR CODE_B6A2FC
// stated at: $B6:9CC5 JSR CODE_B69FF4
// stated at: $B6:9CC8 JSR CODE_B6A01F
// stated at: $B6:9CCB JSR CODE_B6A0CB
// stated at: $B6:9CCE JSR CODE_B6A1C9
// stated at: $B6:9CD2 JSR CODE_B6A523
// stated at: $B6:9CD5 RTL
//
// precision: reconstructed
//
//   $B6:9CB0  20 36 9F     JSR $9F36
//   $B6:9CB3  A6 82        LDX $82
//   $B6:9CB5  BD 31 16     LDA $1631,X
//   $B6:9CB8  48           PHA
//   $B6:9CB9  20 8F A3     JSR $A38F
//   $B6:9CBC  20 08 9F     JSR $9F08
//   $B6:9CBF  20 49 A2     JSR $A249
//   $B6:9CC2  20 FC A2     JSR $A2FC
//   $B6:9CC5  20 F4 9F     JSR $9FF4
//   $B6:9CC8  20 1F A0     JSR $A01F
//   $B6:9CCB  20 CB A0     JSR $A0CB
//   $B6:9CCE  20 C9 A1     JSR $A1C9
//   $B6:9CD1  68           PLA
//   $B6:9CD2  20 23 A5     JSR $A523
//   $B6:9CD5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69CB0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69CB0_M0X0", 0xB69CB0);

    KIT_BLOCK(0xB69CB0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F36, 0xB69CB0);                                 // $B6:9CB0  JSR $9F36

    KIT_BLOCK(0xB69CB3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69CB3, 0x82))); // $B6:9CB3  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69CB3, 0x1631)));  // $B6:9CB5  LDA $1631,X
    kit_pha16(cpu);                                                      // $B6:9CB8  PHA
    KIT_JSR(lbl::CODE_B6A38F, 0xB69CB9);                                 // $B6:9CB9  JSR $A38F

    KIT_BLOCK(0xB69CBC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F08, 0xB69CBC);                                 // $B6:9CBC  JSR $9F08

    KIT_BLOCK(0xB69CBF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69CBF);                                 // $B6:9CBF  JSR $A249

    KIT_BLOCK(0xB69CC2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69CC2);                                 // $B6:9CC2  JSR $A2FC

    KIT_BLOCK(0xB69CC5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69FF4, 0xB69CC5);                                 // $B6:9CC5  JSR $9FF4

    KIT_BLOCK(0xB69CC8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A01F, 0xB69CC8);                                 // $B6:9CC8  JSR $A01F

    KIT_BLOCK(0xB69CCB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69CCB);                                 // $B6:9CCB  JSR $A0CB

    KIT_BLOCK(0xB69CCE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A1C9, 0xB69CCE);                                 // $B6:9CCE  JSR $A1C9

    KIT_BLOCK(0xB69CD1, kit_cycles(kW16, kW16, {0x68, 0x20}));
    kit_pla16(cpu);                                                      // $B6:9CD1  PLA
    KIT_JSR(lbl::CODE_B6A523, 0xB69CD2);                                 // $B6:9CD2  JSR $A523

    KIT_BLOCK(0xB69CD5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69CD5);                                                   // $B6:9CD5  RTL
}
