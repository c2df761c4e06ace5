// Live state of the helmeted reptile: runs the shared movement routine
// named by the slot's $152D, advances the animation, then the event routine
// CODE_BFC853; when that took an event (carry set) the frame ends, else the
// hero contact test and the wide-window removal test run.
//
// stated at: $BF:C821 LDA
// stated at: $BF:C824 JSR Player_CallStateRoutine
// stated at: $BF:C827 JSL Anim_Advance
// stated at: $BF:C82B block
// stated at: $BF:C82E BCS
// stated at: $BF:C830 JSR CODE_BFC70F
// stated at: $BF:C833 JSL CODE_BDF4EE
// stated at: $BF:C837 RTL
// stated at: $BF:C838 RTL
//
// precision: instruction
//
//   $BF:C821  B9 2D 15     LDA $152D,Y
//   $BF:C824  20 79 F1     JSR $F179
//   $BF:C827  22 E1 80 BE  JSL $BE:80E1
//   $BF:C82B  20 53 C8     JSR $C853
//   $BF:C82E  B0 08        BCS $C838
//   $BF:C830  20 0F C7     JSR $C70F
//   $BF:C833  22 EE F4 BD  JSL $BD:F4EE
//   $BF:C837  6B           RTL
//   $BF:C838  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC821_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC821_M0X0", 0xBFC821);

    KIT_BLOCK(0xBFC821, kit_cycles(kW16, kW16, {0xB9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC821, 0x152D))); // $BF:C821  LDA $152D,Y
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFC824);                    // $BF:C824  JSR $F179

    KIT_BLOCK(0xBFC827, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFC827);                               // $BF:C827  JSL $BE:80E1

    KIT_BLOCK(0xBFC82B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC853, 0xBFC82B);                                // $BF:C82B  JSR $C853

    KIT_BLOCK(0xBFC82E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFC82E, cpu->flag_c)) goto block_C838;        // $BF:C82E  BCS $C838

    KIT_BLOCK(0xBFC830, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC70F, 0xBFC830);                                // $BF:C830  JSR $C70F

    KIT_BLOCK(0xBFC833, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFC833);                                // $BF:C833  JSL $BD:F4EE

    KIT_BLOCK(0xBFC837, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC837);                                                  // $BF:C837  RTL

block_C838:
    KIT_BLOCK(0xBFC838, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC838);                                                  // $BF:C838  RTL
}
