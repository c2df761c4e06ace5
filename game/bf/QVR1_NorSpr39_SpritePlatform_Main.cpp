// Main routine of sprite type $39, the sprite platform: one animation tick,
// then a tail jump through its five-word state table at $BF:EA2B (cartridge
// data) by the state word $1029: inert, fixed, moving, moving until the
// first hero, moving after it. Any other table word runs in the
// interpreter from the jump.
//
// stated at: $BF:EA1D block
// stated at: $BF:EA1D JSL Anim_Advance
// stated at: $BF:EA21 block
// stated at: $BF:EA28 JMP
//
// precision: instruction
//
//   $BF:EA1D  22 E1 80 BE  JSL $BE:80E1
//   $BF:EA21  A6 82        LDX $82
//   $BF:EA23  BD 29 10     LDA $1029,X
//   $BF:EA26  0A           ASL A
//   $BF:EA27  AA           TAX
//   $BF:EA28  7C 2B EA     JMP ($EA2B,X)  // targets CODE_BFEA35 CODE_BFEA39 CODE_BFEA43 CODE_BFEA4B CODE_BFEA6C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr39_SpritePlatform_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr39_SpritePlatform_Main_M0X0", 0xBFEA1D);

    KIT_BLOCK(0xBFEA1D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFEA1D);                                // $BF:EA1D  JSL $BE:80E1

    KIT_BLOCK(0xBFEA21, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEA21, 0x82))); // $BF:EA21  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEA21, 0x1029))); // $BF:EA23  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:EA26  ASL A
    kit_tax16(cpu);                                                      // $BF:EA27  TAX
    KIT_JMP_TABLE(0xBFEA28, 0xEA2B, lbl::CODE_BFEA35, lbl::CODE_BFEA39, lbl::CODE_BFEA43, lbl::CODE_BFEA4B, lbl::CODE_BFEA6C); // $BF:EA28  JMP ($EA2B,X)
}
