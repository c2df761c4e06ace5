// Minecart, state 7 with a companion: every run resets the cart into state 7 (CODE_B69FA9), runs
// the ground, track and frame steps and spawns the companion sprite (CODE_B6A660, its carry
// ignored: a failed spawn leaves the link at 0). Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9D3F) fixes their length.
// free bytes: $B6:9D29-$9D2A LDX $82 direct page (shortest)
// stated at: $B6:9D2E JSR CODE_B69FA9
// stated at: $B6:9D31 JSL CODE_BFFB46
// stated at: $B6:9D35 JSR CODE_B6A249
// stated at: $B6:9D38 JSR CODE_B6A2FC
// stated at: $B6:9D3B JSR CODE_B6A660
// stated at: $B6:9D3E RTL
//
// precision: reconstructed
//
//   $B6:9D29  A6 82        LDX $82
//   $B6:9D2B  A9 07 00     LDA #$0007
//   $B6:9D2E  20 A9 9F     JSR $9FA9
//   $B6:9D31  22 46 FB BF  JSL $BF:FB46
//   $B6:9D35  20 49 A2     JSR $A249
//   $B6:9D38  20 FC A2     JSR $A2FC
//   $B6:9D3B  20 60 A6     JSR $A660
//   $B6:9D3E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69D29_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69D29_M0X0", 0xB69D29);

    KIT_BLOCK(0xB69D29, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69D29, 0x82))); // $B6:9D29  LDX $82
    kit_lda16(cpu, 0x0007);                                              // $B6:9D2B  LDA #$0007
    KIT_JSR(lbl::CODE_B69FA9, 0xB69D2E);                                 // $B6:9D2E  JSR $9FA9

    KIT_BLOCK(0xB69D31, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB46, 0xB69D31);                                 // $B6:9D31  JSL $BF:FB46

    KIT_BLOCK(0xB69D35, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69D35);                                 // $B6:9D35  JSR $A249

    KIT_BLOCK(0xB69D38, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69D38);                                 // $B6:9D38  JSR $A2FC

    KIT_BLOCK(0xB69D3B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A660, 0xB69D3B);                                 // $B6:9D3B  JSR $A660

    KIT_BLOCK(0xB69D3E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69D3E);                                                   // $B6:9D3E  RTL
}
