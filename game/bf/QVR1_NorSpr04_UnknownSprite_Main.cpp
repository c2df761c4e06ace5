// Main routine of sprite type $04: runs the shared state routine its state
// word $1029,X selects, advances its animation, then frees the slot when
// the hit-event test (CODE_BFC6CD) reports a hit (carry set), otherwise
// runs the wide off-screen check.
//
// Bytes reconstructed from the routine's steps; the block addresses, the
// call sites and the RTLs at $BF:C6C3 and $BF:C6C8 fix the instruction
// lengths.
//
// free bytes: $BF:C6AE $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:C6AE block
// stated at: $BF:C6B3 JSR Player_CallStateRoutine
// stated at: $BF:C6B6 block
// stated at: $BF:C6B6 JSL Anim_Advance
// stated at: $BF:C6BA block
// stated at: $BF:C6BA JSR CODE_BFC6CD
// stated at: $BF:C6BD block
// stated at: $BF:C6BF block
// stated at: $BF:C6BF JSL CODE_BDF4EE
// stated at: $BF:C6C3 block
// stated at: $BF:C6C3 RTL
// stated at: $BF:C6C4 block
// stated at: $BF:C6C4 JSL Sprite_Despawn
// stated at: $BF:C6C8 block
// stated at: $BF:C6C8 RTL
//
// precision: reconstructed
//
//   $BF:C6AE  A6 82        LDX $82
//   $BF:C6B0  BD 29 10     LDA $1029,X
//   $BF:C6B3  20 79 F1     JSR $F179
//   $BF:C6B6  22 E1 80 BE  JSL $BE:80E1
//   $BF:C6BA  20 CD C6     JSR $C6CD
//   $BF:C6BD  B0 05        BCS $C6C4
//   $BF:C6BF  22 EE F4 BD  JSL $BD:F4EE
//   $BF:C6C3  6B           RTL
//   $BF:C6C4  22 76 F4 BD  JSL $BD:F476
//   $BF:C6C8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr04_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr04_UnknownSprite_Main_M0X0", 0xBFC6AE);

    KIT_BLOCK(0xBFC6AE, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC6AE, 0x82))); // $BF:C6AE  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC6AE, 0x1029)));  // $BF:C6B0  LDA $1029,X
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFC6B3);                     // $BF:C6B3  JSR $F179

    KIT_BLOCK(0xBFC6B6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFC6B6);                                // $BF:C6B6  JSL $BE:80E1

    KIT_BLOCK(0xBFC6BA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC6CD, 0xBFC6BA);                                 // $BF:C6BA  JSR $C6CD

    KIT_BLOCK(0xBFC6BD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFC6BD, cpu->flag_c)) goto block_C6C4;         // $BF:C6BD  BCS $C6C4

    KIT_BLOCK(0xBFC6BF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFC6BF);                                 // $BF:C6BF  JSL $BD:F4EE

    KIT_BLOCK(0xBFC6C3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC6C3);                                                   // $BF:C6C3  RTL

block_C6C4:
    KIT_BLOCK(0xBFC6C4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFC6C4);                              // $BF:C6C4  JSL $BD:F476

    KIT_BLOCK(0xBFC6C8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC6C8);                                                   // $BF:C6C8  RTL
}
