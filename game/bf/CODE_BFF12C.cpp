// Knocked-out state of the basic reptile grunt: generic movement routine
// 100, one animation tick, the view-window despawn check CODE_BDF421, RTL.
// No hit test and no contact test.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F12C-$F13A, up to the next label CODE_BFF13B
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F12C  A9 64 00     LDA #$0064
//   $BF:F12F  20 79 F1     JSR $F179
//   $BF:F132  22 E1 80 BE  JSL $BE:80E1
//   $BF:F136  22 21 F4 BD  JSL $BD:F421
//   $BF:F13A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF12C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF12C_M0X0", 0xBFF12C);

    KIT_BLOCK(0xBFF12C, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0064);                          // $BF:F12C  LDA #$0064
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFF12F); // $BF:F12F  JSR $F179

    KIT_BLOCK(0xBFF132, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFF132);            // $BF:F132  JSL $BE:80E1

    KIT_BLOCK(0xBFF136, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xBFF136);             // $BF:F136  JSL $BD:F421

    KIT_BLOCK(0xBFF13A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFF13A);                               // $BF:F13A  RTL
}
