// Defeated state of the snake: shared movement routine 100, one animation
// step, then removal once outside the normal window.
//
// stated at: $BF:C7BB LDA
// stated at: $BF:C7BE JSR Player_CallStateRoutine
// stated at: $BF:C7C1 JSL Anim_Advance
// stated at: $BF:C7C5 JSL CODE_BDF421
// stated at: $BF:C7C9 RTL
//
// precision: instruction
//
//   $BF:C7BB  A9 64 00     LDA #$0064
//   $BF:C7BE  20 79 F1     JSR $F179
//   $BF:C7C1  22 E1 80 BE  JSL $BE:80E1
//   $BF:C7C5  22 21 F4 BD  JSL $BD:F421
//   $BF:C7C9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC7BB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC7BB_M0X0", 0xBFC7BB);

    KIT_BLOCK(0xBFC7BB, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0064);                          // $BF:C7BB  LDA #$0064
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFC7BE); // $BF:C7BE  JSR $F179

    KIT_BLOCK(0xBFC7C1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFC7C1);            // $BF:C7C1  JSL $BE:80E1

    KIT_BLOCK(0xBFC7C5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xBFC7C5);             // $BF:C7C5  JSL $BD:F421

    KIT_BLOCK(0xBFC7C9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC7C9);                               // $BF:C7C9  RTL
}
