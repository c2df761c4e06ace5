// Enemy spawn barrel, state 2 (knocked out): entry $64 of the shared
// state-routine table moves it, its animation advances, and the narrow
// off-screen check removes it once it has left the view.
//
// Bytes assembled from the routine's instructions.
//
// stated at: $B6:9811 JSL Anim_Advance
// stated at: $B6:9815 JSL CODE_BDF421
// stated at: $B6:9819 RTL
//
// precision: instruction
//
//   $B6:980A  A9 64 00     LDA #$0064
//   $B6:980D  22 75 F1 BF  JSL $BF:F175
//   $B6:9811  22 E1 80 BE  JSL $BE:80E1
//   $B6:9815  22 21 F4 BD  JSL $BD:F421
//   $B6:9819  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6980A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6980A_M0X0", 0xB6980A);

    KIT_BLOCK(0xB6980A, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                              // $B6:980A  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6980D); // $B6:980D  JSL $BF:F175

    KIT_BLOCK(0xB69811, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB69811);                // $B6:9811  JSL $BE:80E1

    KIT_BLOCK(0xB69815, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xB69815);                 // $B6:9815  JSL $BD:F421

    KIT_BLOCK(0xB69819, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69819);                                   // $B6:9819  RTL
}
