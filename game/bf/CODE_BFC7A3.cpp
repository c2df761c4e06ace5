// Live state of the snake: runs the shared movement routine named by the
// slot's $152D, advances the animation, then the event routine CODE_BFC7D5;
// when that took an event (carry set) the frame ends, else the hero contact
// test and the wide-window removal test run.
//
// stated at: $BF:C7A3 LDA
// stated at: $BF:C7A6 JSR Player_CallStateRoutine
// stated at: $BF:C7A9 JSL Anim_Advance
// stated at: $BF:C7AD block
// stated at: $BF:C7B0 BCS
// stated at: $BF:C7B2 JSR CODE_BFC70F
// stated at: $BF:C7B5 JSL CODE_BDF4EE
// stated at: $BF:C7B9 RTL
// stated at: $BF:C7BA RTL
//
// precision: instruction
//
//   $BF:C7A3  B9 2D 15     LDA $152D,Y
//   $BF:C7A6  20 79 F1     JSR $F179
//   $BF:C7A9  22 E1 80 BE  JSL $BE:80E1
//   $BF:C7AD  20 D5 C7     JSR $C7D5
//   $BF:C7B0  B0 08        BCS $C7BA
//   $BF:C7B2  20 0F C7     JSR $C70F
//   $BF:C7B5  22 EE F4 BD  JSL $BD:F4EE
//   $BF:C7B9  6B           RTL
//   $BF:C7BA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC7A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC7A3_M0X0", 0xBFC7A3);

    KIT_BLOCK(0xBFC7A3, kit_cycles(kW16, kW16, {0xB9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC7A3, 0x152D))); // $BF:C7A3  LDA $152D,Y
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFC7A6);                    // $BF:C7A6  JSR $F179

    KIT_BLOCK(0xBFC7A9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFC7A9);                               // $BF:C7A9  JSL $BE:80E1

    KIT_BLOCK(0xBFC7AD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC7D5, 0xBFC7AD);                                // $BF:C7AD  JSR $C7D5

    KIT_BLOCK(0xBFC7B0, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFC7B0, cpu->flag_c)) goto block_C7BA;        // $BF:C7B0  BCS $C7BA

    KIT_BLOCK(0xBFC7B2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC70F, 0xBFC7B2);                                // $BF:C7B2  JSR $C70F

    KIT_BLOCK(0xBFC7B5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFC7B5);                                // $BF:C7B5  JSL $BD:F4EE

    KIT_BLOCK(0xBFC7B9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC7B9);                                                  // $BF:C7B9  RTL

block_C7BA:
    KIT_BLOCK(0xBFC7BA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC7BA);                                                  // $BF:C7BA  RTL
}
