// Minecart running on the track: $1631,X kept on the stack over the ground, rolling-sound, track
// and frame steps, then handed in A to the landing and rolling effects (CODE_B6A523, carry not
// used). The state is not changed. Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9F08) fixes their length.
// free bytes: $B6:9EF1-$9EF2 LDX $82 direct page (shortest)
// stated at: $B6:9EF7 JSR CODE_B6A38F
// stated at: $B6:9EFA JSR CODE_B69F08
// stated at: $B6:9EFD JSR CODE_B6A249
// stated at: $B6:9F00 JSR CODE_B6A2FC
// stated at: $B6:9F04 JSR CODE_B6A523
// stated at: $B6:9F07 RTL
//
// precision: reconstructed
//
//   $B6:9EF1  A6 82        LDX $82
//   $B6:9EF3  BD 31 16     LDA $1631,X
//   $B6:9EF6  48           PHA
//   $B6:9EF7  20 8F A3     JSR $A38F
//   $B6:9EFA  20 08 9F     JSR $9F08
//   $B6:9EFD  20 49 A2     JSR $A249
//   $B6:9F00  20 FC A2     JSR $A2FC
//   $B6:9F03  68           PLA
//   $B6:9F04  20 23 A5     JSR $A523
//   $B6:9F07  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69EF1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69EF1_M0X0", 0xB69EF1);

    KIT_BLOCK(0xB69EF1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69EF1, 0x82))); // $B6:9EF1  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69EF1, 0x1631)));  // $B6:9EF3  LDA $1631,X
    kit_pha16(cpu);                                                      // $B6:9EF6  PHA
    KIT_JSR(lbl::CODE_B6A38F, 0xB69EF7);                                 // $B6:9EF7  JSR $A38F

    KIT_BLOCK(0xB69EFA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F08, 0xB69EFA);                                 // $B6:9EFA  JSR $9F08

    KIT_BLOCK(0xB69EFD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69EFD);                                 // $B6:9EFD  JSR $A249

    KIT_BLOCK(0xB69F00, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69F00);                                 // $B6:9F00  JSR $A2FC

    KIT_BLOCK(0xB69F03, kit_cycles(kW16, kW16, {0x68, 0x20}));
    kit_pla16(cpu);                                                      // $B6:9F03  PLA
    KIT_JSR(lbl::CODE_B6A523, 0xB69F04);                                 // $B6:9F04  JSR $A523

    KIT_BLOCK(0xB69F07, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69F07);                                                   // $B6:9F07  RTL
}
