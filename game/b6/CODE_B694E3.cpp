// Small flier state 5, defeated: generic state routine $64 (Player_CallStateRoutine_Far), one
// animation tick and a long jump to the narrow off-screen check CODE_BDF421.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:94E3 block
// stated at: $B6:94EA block
// stated at: $B6:94EE block
//
// precision: reconstructed
//
//   $B6:94E3  A9 64 00     LDA #$0064
//   $B6:94E6  22 75 F1 BF  JSL $BF:F175
//   $B6:94EA  22 E1 80 BE  JSL $BE:80E1
//   $B6:94EE  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B694E3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B694E3_M0X0", 0xB694E3);

    KIT_BLOCK(0xB694E3, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                              // $B6:94E3  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB694E6); // $B6:94E6  JSL $BF:F175

    KIT_BLOCK(0xB694EA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB694EA);                // $B6:94EA  JSL $BE:80E1

    KIT_BLOCK(0xB694EE, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB694EE);                 // $B6:94EE  JML $BD:F421
}
