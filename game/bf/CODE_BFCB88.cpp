// Second riding state of the buddy, the same behaviour as CODE_BFCB18 in
// its own code: an event taken skips the placement, the animation step runs
// either way.
//
// stated at: $BF:CB8D block
// stated at: $BF:CB90 BCS $BF:CB95
// stated at: $BF:CB92 block
// stated at: $BF:CB95 JSL Anim_Advance
// stated at: $BF:CB99 RTL
//
// precision: instruction
//
//   $BF:CB88  A6 82        LDX $82
//   $BF:CB8A  20 A0 CA     JSR $CAA0
//   $BF:CB8D  20 27 C9     JSR $C927
//   $BF:CB90  B0 03        BCS $CB95
//   $BF:CB92  20 CB C8     JSR $C8CB
//   $BF:CB95  22 E1 80 BE  JSL $BE:80E1
//   $BF:CB99  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCB88_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCB88_M0X0", 0xBFCB88);

    KIT_BLOCK(0xBFCB88, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCB88, 0x82))); // $BF:CB88  LDX $82
    KIT_JSR(lbl::CODE_BFCAA0, 0xBFCB8A);                          // $BF:CB8A  JSR $CAA0

    KIT_BLOCK(0xBFCB8D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC927, 0xBFCB8D);                          // $BF:CB8D  JSR $C927

    KIT_BLOCK(0xBFCB90, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCB90, cpu->flag_c)) goto block_CB95;  // $BF:CB90  BCS $CB95

    KIT_BLOCK(0xBFCB92, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC8CB, 0xBFCB92);                          // $BF:CB92  JSR $C8CB

block_CB95:
    KIT_BLOCK(0xBFCB95, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFCB95);                         // $BF:CB95  JSL $BE:80E1

    KIT_BLOCK(0xBFCB99, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCB99);                                            // $BF:CB99  RTL
}
