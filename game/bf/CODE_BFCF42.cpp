// End of a keg state's frame: the animation tick, then the wide-window
// removal test CODE_BDF4EE unless bit 15 of $1271,X exempts the keg; RTL
// to the sprite pass.
//
// stated at: $BF:CF42 JSL Anim_Advance
// stated at: $BF:CF46 LDX
// stated at: $BF:CF48 LDA
// stated at: $BF:CF4B BMI
// stated at: $BF:CF4D JSL CODE_BDF4EE
// stated at: $BF:CF51 RTL
// stated at: $BF:CF52 RTL
//
// precision: instruction
//
//   $BF:CF42  22 E1 80 BE  JSL $BE:80E1
//   $BF:CF46  A6 82        LDX $82
//   $BF:CF48  BD 71 12     LDA $1271,X
//   $BF:CF4B  30 05        BMI $CF52
//   $BF:CF4D  22 EE F4 BD  JSL $BD:F4EE
//   $BF:CF51  6B           RTL
//   $BF:CF52  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCF42_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCF42_M0X0", 0xBFCF42);

    KIT_BLOCK(0xBFCF42, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFCF42);                                // $BF:CF42  JSL $BE:80E1

    KIT_BLOCK(0xBFCF46, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCF46, 0x82))); // $BF:CF46  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCF46, 0x1271)));  // $BF:CF48  LDA $1271,X
    if (kit_branch(cpu, 0xBFCF46, cpu->flag_n)) goto block_CF52;         // $BF:CF4B  BMI $CF52

    KIT_BLOCK(0xBFCF4D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFCF4D);                                 // $BF:CF4D  JSL $BD:F4EE

    KIT_BLOCK(0xBFCF51, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCF51);                                                   // $BF:CF51  RTL

block_CF52:
    KIT_BLOCK(0xBFCF52, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCF52);                                                   // $BF:CF52  RTL
}
