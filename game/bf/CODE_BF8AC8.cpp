// Hero state: the two heroes trade places. A negative $1375,slot is the
// set-up frame: the targets (CODE_BFC0D0) and the speeds and timers of both
// heroes (CODE_BF8AEE), nothing else. Otherwise gravity, the horizontal and
// vertical moves without terrain and the target-height clamp; the timer
// $1375,slot counts down, and on 0 the end of the exchange (CODE_BF8B47,
// by a branch) ends the state instead of the animation step.
//
// Bytes reconstructed from the routine's steps; the two RTLs ($BF:8AE6,
// $BF:8AED) fix the order: the moving frame first, the set-up frame last.
//
// free bytes: $BF:8AC8 $BF:8ADB $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:8AE6 RTL
// stated at: $BF:8AED RTL
//
// precision: reconstructed
//
//   $BF:8AC8  A6 82        LDX $82
//   $BF:8ACA  BD 75 13     LDA $1375,X
//   $BF:8ACD  30 18        BMI $8AE7
//   $BF:8ACF  20 38 AF     JSR $AF38
//   $BF:8AD2  20 9B AF     JSR $AF9B
//   $BF:8AD5  20 C9 AF     JSR $AFC9
//   $BF:8AD8  20 E4 8B     JSR $8BE4
//   $BF:8ADB  A6 82        LDX $82
//   $BF:8ADD  DE 75 13     DEC $1375,X
//   $BF:8AE0  F0 65        BEQ $8B47
//   $BF:8AE2  22 E1 80 BE  JSL $BE:80E1
//   $BF:8AE6  6B           RTL
//   $BF:8AE7  20 D0 C0     JSR $C0D0
//   $BF:8AEA  20 EE 8A     JSR $8AEE
//   $BF:8AED  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8AC8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8AC8_M0X0", 0xBF8AC8);

    KIT_BLOCK(0xBF8AC8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8AC8, 0x82))); // $BF:8AC8  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8AC8, 0x1375)));  // $BF:8ACA  LDA $1375,X
    if (kit_branch(cpu, 0xBF8AC8, cpu->flag_n)) goto block_8AE7;         // $BF:8ACD  BMI $8AE7

    KIT_BLOCK(0xBF8ACF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF38, 0xBF8ACF);                                 // $BF:8ACF  JSR $AF38

    KIT_BLOCK(0xBF8AD2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBF8AD2);                                 // $BF:8AD2  JSR $AF9B

    KIT_BLOCK(0xBF8AD5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBF8AD5);                                 // $BF:8AD5  JSR $AFC9

    KIT_BLOCK(0xBF8AD8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8BE4, 0xBF8AD8);                                 // $BF:8AD8  JSR $8BE4

    KIT_BLOCK(0xBF8ADB, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8ADB, 0x82))); // $BF:8ADB  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:8ADD  DEC $1375,X
    if (kit_branch(cpu, 0xBF8ADB, cpu->flag_z)) KIT_JMP(lbl::CODE_BF8B47, 0xBF8AE0); // $BF:8AE0  BEQ $8B47

    KIT_BLOCK(0xBF8AE2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF8AE2);                                // $BF:8AE2  JSL $BE:80E1

    KIT_BLOCK(0xBF8AE6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8AE6);                                                   // $BF:8AE6  RTL

block_8AE7:
    KIT_BLOCK(0xBF8AE7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC0D0, 0xBF8AE7);                                 // $BF:8AE7  JSR $C0D0

    KIT_BLOCK(0xBF8AEA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8AEE, 0xBF8AEA);                                 // $BF:8AEA  JSR $8AEE

    KIT_BLOCK(0xBF8AED, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8AED);                                                   // $BF:8AED  RTL
}
