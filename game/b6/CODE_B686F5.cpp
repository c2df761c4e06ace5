// Flying vulture, defeated state: generic state routine 100 (Player_CallStateRoutine_Far),
// Anim_Advance and the off-screen removal CODE_BDF421, then RTL. No hit check and no contact test.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B68705 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:86F5  A9 64 00     LDA #$0064
//   $B6:86F8  22 75 F1 BF  JSL $BF:F175
//   $B6:86FC  22 E1 80 BE  JSL $BE:80E1
//   $B6:8700  22 21 F4 BD  JSL $BD:F421
//   $B6:8704  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B686F5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B686F5_M0X0", 0xB686F5);

    KIT_BLOCK(0xB686F5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                              // $B6:86F5  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB686F8); // $B6:86F8  JSL $BF:F175

    KIT_BLOCK(0xB686FC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB686FC);                // $B6:86FC  JSL $BE:80E1

    KIT_BLOCK(0xB68700, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xB68700);                 // $B6:8700  JSL $BD:F421

    KIT_BLOCK(0xB68704, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB68704);                                   // $B6:8704  RTL
}
