// Riding state of the buddy: the deferred attribute, then the rider's
// events (event 8 or $10 taken: one animation step and the frame ends);
// otherwise the buddy is placed on its rider and animates.
//
// stated at: $BF:CB18 LDX
// stated at: $BF:CB1A JSR CODE_BFCAA0
// stated at: $BF:CB1D JSR CODE_BFC927
// stated at: $BF:CB20 BCS CODE_BFCB07
// stated at: $BF:CB22 JSR CODE_BFC8CB
// stated at: $BF:CB25 JSL Anim_Advance
// stated at: $BF:CB29 RTL
//
// precision: instruction
//
//   $BF:CB18  A6 82        LDX $82
//   $BF:CB1A  20 A0 CA     JSR $CAA0
//   $BF:CB1D  20 27 C9     JSR $C927
//   $BF:CB20  B0 E5        BCS $CB07
//   $BF:CB22  20 CB C8     JSR $C8CB
//   $BF:CB25  22 E1 80 BE  JSL $BE:80E1
//   $BF:CB29  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCB18_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCB18_M0X0", 0xBFCB18);

    KIT_BLOCK(0xBFCB18, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCB18, 0x82)));        // $BF:CB18  LDX $82
    KIT_JSR(lbl::CODE_BFCAA0, 0xBFCB1A);                                 // $BF:CB1A  JSR $CAA0

    KIT_BLOCK(0xBFCB1D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC927, 0xBFCB1D);                                 // $BF:CB1D  JSR $C927

    KIT_BLOCK(0xBFCB20, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCB20, cpu->flag_c)) KIT_JMP(lbl::CODE_BFCB07, 0xBFCB20); // $BF:CB20  BCS $CB07

    KIT_BLOCK(0xBFCB22, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC8CB, 0xBFCB22);                                 // $BF:CB22  JSR $C8CB

    KIT_BLOCK(0xBFCB25, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFCB25);                                // $BF:CB25  JSL $BE:80E1

    KIT_BLOCK(0xBFCB29, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCB29);                                                   // $BF:CB29  RTL
}
