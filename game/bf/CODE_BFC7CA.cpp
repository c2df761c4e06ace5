// Knock-back state of the snake: shared movement routine 101 and one
// animation step; nothing here leaves the state or removes the sprite.
//
// stated at: $BF:C7CA LDA
// stated at: $BF:C7CD JSR Player_CallStateRoutine
// stated at: $BF:C7D0 JSL Anim_Advance
// stated at: $BF:C7D4 RTL
//
// precision: instruction
//
//   $BF:C7CA  A9 65 00     LDA #$0065
//   $BF:C7CD  20 79 F1     JSR $F179
//   $BF:C7D0  22 E1 80 BE  JSL $BE:80E1
//   $BF:C7D4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC7CA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC7CA_M0X0", 0xBFC7CA);

    KIT_BLOCK(0xBFC7CA, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0065);                          // $BF:C7CA  LDA #$0065
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFC7CD); // $BF:C7CD  JSR $F179

    KIT_BLOCK(0xBFC7D0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFC7D0);            // $BF:C7D0  JSL $BE:80E1

    KIT_BLOCK(0xBFC7D4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC7D4);                               // $BF:C7D4  RTL
}
