// Defeated state of the helmeted reptile: shared movement routine 100, one
// animation step, then removal once outside the normal window.
//
// stated at: $BF:C839 LDA
// stated at: $BF:C83C JSR Player_CallStateRoutine
// stated at: $BF:C83F JSL Anim_Advance
// stated at: $BF:C843 JSL CODE_BDF421
// stated at: $BF:C847 RTL
//
// precision: instruction
//
//   $BF:C839  A9 64 00     LDA #$0064
//   $BF:C83C  20 79 F1     JSR $F179
//   $BF:C83F  22 E1 80 BE  JSL $BE:80E1
//   $BF:C843  22 21 F4 BD  JSL $BD:F421
//   $BF:C847  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC839_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC839_M0X0", 0xBFC839);

    KIT_BLOCK(0xBFC839, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0064);                          // $BF:C839  LDA #$0064
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFC83C); // $BF:C83C  JSR $F179

    KIT_BLOCK(0xBFC83F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFC83F);            // $BF:C83F  JSL $BE:80E1

    KIT_BLOCK(0xBFC843, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xBFC843);             // $BF:C843  JSL $BD:F421

    KIT_BLOCK(0xBFC847, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC847);                               // $BF:C847  RTL
}
