// Bruiser, knocked-out state: shared state routine $64, animation step, and
// the narrow off-screen check, which frees the slot once it is outside the
// screen window. Hits are not examined.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:85EA LDA
// stated at: $B6:85ED JSL Player_CallStateRoutine_Far
// stated at: $B6:85F1 JSL Anim_Advance
// stated at: $B6:85F5 JSL CODE_BDF421
// stated at: $B6:85F9 RTL
//
// precision: reconstructed
//
//   $B6:85EA  A9 64 00     LDA #$0064
//   $B6:85ED  22 75 F1 BF  JSL $BF:F175
//   $B6:85F1  22 E1 80 BE  JSL $BE:80E1
//   $B6:85F5  22 21 F4 BD  JSL $BD:F421
//   $B6:85F9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B685EA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B685EA_M0X0", 0xB685EA);

    KIT_BLOCK(0xB685EA, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                              // $B6:85EA  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB685ED); // $B6:85ED  JSL $BF:F175

    KIT_BLOCK(0xB685F1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB685F1);                // $B6:85F1  JSL $BE:80E1

    KIT_BLOCK(0xB685F5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xB685F5);                 // $B6:85F5  JSL $BD:F421

    KIT_BLOCK(0xB685F9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB685F9);                                   // $B6:85F9  RTL
}
