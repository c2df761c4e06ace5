// Knock-back state of the helmeted reptile: shared movement routine 101 and
// one animation step; nothing here leaves the state or removes the sprite.
//
// stated at: $BF:C848 LDA
// stated at: $BF:C84B JSR Player_CallStateRoutine
// stated at: $BF:C84E JSL Anim_Advance
// stated at: $BF:C852 RTL
//
// precision: instruction
//
//   $BF:C848  A9 65 00     LDA #$0065
//   $BF:C84B  20 79 F1     JSR $F179
//   $BF:C84E  22 E1 80 BE  JSL $BE:80E1
//   $BF:C852  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC848_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC848_M0X0", 0xBFC848);

    KIT_BLOCK(0xBFC848, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0065);                          // $BF:C848  LDA #$0065
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFC84B); // $BF:C84B  JSR $F179

    KIT_BLOCK(0xBFC84E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFC84E);            // $BF:C84E  JSL $BE:80E1

    KIT_BLOCK(0xBFC852, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC852);                               // $BF:C852  RTL
}
