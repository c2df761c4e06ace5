// State 1 of the beaver enemy, the defeated beaver, entered by the tail jump
// of its dispatcher on the sprite pass's JSL frame: shared state routine $64
// (Player_CallStateRoutine_Far), the animation tick, and the screen-window
// test CODE_BDF421, which frees the slot once the sprite is outside; RTL to
// the sprite pass.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// free bytes: none
// stated at: $B6:8762 JSL Player_CallStateRoutine_Far
// stated at: $B6:8766 JSL Anim_Advance
// stated at: $B6:876A JSL CODE_BDF421
// stated at: $B6:876E RTL
//
// precision: reconstructed
//
//   $B6:875F  A9 64 00     LDA #$0064
//   $B6:8762  22 75 F1 BF  JSL $BF:F175
//   $B6:8766  22 E1 80 BE  JSL $BE:80E1
//   $B6:876A  22 21 F4 BD  JSL $BD:F421
//   $B6:876E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6875F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6875F_M0X0", 0xB6875F);

    KIT_BLOCK(0xB6875F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                              // $B6:875F  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB68762); // $B6:8762  JSL $BF:F175

    KIT_BLOCK(0xB68766, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB68766);                // $B6:8766  JSL $BE:80E1

    KIT_BLOCK(0xB6876A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xB6876A);                 // $B6:876A  JSL $BD:F421

    KIT_BLOCK(0xB6876E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6876E);                                   // $B6:876E  RTL
}
