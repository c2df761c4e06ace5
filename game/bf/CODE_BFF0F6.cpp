// Active state of the basic reptile grunt (Y = the slot): the generic
// movement routine named by $152D,Y, one animation tick, then the hit test
// CODE_BFC6CD; a hit (carry set) jumps to the defeat set-up CODE_BFF10D, so
// the contact test and the off-screen check do not run in that frame.
// Otherwise the contact test with the active hero (CODE_BFC70F, its carry
// unused) and the wide off-screen check (CODE_BDF4EE), then RTL.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F0F6-$F10C, up to the next label CODE_BFF10D
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F0F6  B9 2D 15     LDA $152D,Y
//   $BF:F0F9  20 79 F1     JSR $F179
//   $BF:F0FC  22 E1 80 BE  JSL $BE:80E1
//   $BF:F100  20 CD C6     JSR $C6CD
//   $BF:F103  B0 08        BCS $F10D
//   $BF:F105  20 0F C7     JSR $C70F
//   $BF:F108  22 EE F4 BD  JSL $BD:F4EE
//   $BF:F10C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF0F6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF0F6_M0X0", 0xBFF0F6);

    KIT_BLOCK(0xBFF0F6, kit_cycles(kW16, kW16, {0xB9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF0F6, 0x152D)));  // $BF:F0F6  LDA $152D,Y
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFF0F9);                     // $BF:F0F9  JSR $F179

    KIT_BLOCK(0xBFF0FC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFF0FC);                                // $BF:F0FC  JSL $BE:80E1

    KIT_BLOCK(0xBFF100, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC6CD, 0xBFF100);                                 // $BF:F100  JSR $C6CD

    KIT_BLOCK(0xBFF103, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFF103, cpu->flag_c)) KIT_JMP(lbl::CODE_BFF10D, 0xBFF103); // $BF:F103  BCS $F10D

    KIT_BLOCK(0xBFF105, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC70F, 0xBFF105);                                 // $BF:F105  JSR $C70F

    KIT_BLOCK(0xBFF108, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFF108);                                 // $BF:F108  JSL $BD:F4EE

    KIT_BLOCK(0xBFF10C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFF10C);                                                   // $BF:F10C  RTL
}
