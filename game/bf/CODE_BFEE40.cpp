// Common end of the vertical rope's states: the off-screen check, then,
// while the rope still exists (type word $0D45 not 0), one draw-list
// append.
//
// Bytes reconstructed from the routine's steps. The test, the two returns
// and the call fill the twelve bytes up to the next routine in the steps'
// order, which also makes $BF:EE4B (after the branch) and $BF:EE4F (after
// the call) block starts; the order is not fixed by anything else.
//
// free bytes: $BF:EE44 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:EE40 block
// stated at: $BF:EE44 block
// stated at: $BF:EE4C block
//
// precision: reconstructed
//
//   $BF:EE40  22 A2 BC BC  JSL $BC:BCA2
//   $BF:EE44  A6 82        LDX $82
//   $BF:EE46  BD 45 0D     LDA $0D45,X
//   $BF:EE49  D0 01        BNE $EE4C
//   $BF:EE4B  6B           RTL
//   $BF:EE4C  20 B7 EE     JSR $EEB7
//   $BF:EE4F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEE40_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEE40_M0X0", 0xBFEE40);

    KIT_BLOCK(0xBFEE40, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBCA2, 0xBFEE40);                                 // $BF:EE40  JSL $BC:BCA2

    KIT_BLOCK(0xBFEE44, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEE44, 0x82))); // $BF:EE44  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEE44, 0x0D45)));  // $BF:EE46  LDA $0D45,X
    if (kit_branch(cpu, 0xBFEE44, !cpu->flag_z)) goto block_EE4C;        // $BF:EE49  BNE $EE4C

    KIT_BLOCK(0xBFEE4B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFEE4B);                                                   // $BF:EE4B  RTL

block_EE4C:
    KIT_BLOCK(0xBFEE4C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEEB7, 0xBFEE4C);                                 // $BF:EE4C  JSR $EEB7

    KIT_BLOCK(0xBFEE4F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFEE4F);                                                   // $BF:EE4F  RTL
}
