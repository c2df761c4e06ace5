// Hero state: the companion of the exchange. While $1375,slot is negative
// nothing at all happens; otherwise gravity, the horizontal and vertical
// moves, the target-height clamp and one animation step.
//
// Bytes reconstructed from the routine's steps; the RTL at $BF:8BE3 fixes
// the length, which leaves the negative test a branch to that RTL.
//
// free bytes: $BF:8BCC $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:8BE3 RTL
//
// precision: reconstructed
//
//   $BF:8BCC  A6 82        LDX $82
//   $BF:8BCE  BD 75 13     LDA $1375,X
//   $BF:8BD1  30 10        BMI $8BE3
//   $BF:8BD3  20 38 AF     JSR $AF38
//   $BF:8BD6  20 9B AF     JSR $AF9B
//   $BF:8BD9  20 C9 AF     JSR $AFC9
//   $BF:8BDC  20 E4 8B     JSR $8BE4
//   $BF:8BDF  22 E1 80 BE  JSL $BE:80E1
//   $BF:8BE3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8BCC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8BCC_M0X0", 0xBF8BCC);

    KIT_BLOCK(0xBF8BCC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8BCC, 0x82))); // $BF:8BCC  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8BCC, 0x1375)));  // $BF:8BCE  LDA $1375,X
    if (kit_branch(cpu, 0xBF8BCC, cpu->flag_n)) goto block_8BE3;         // $BF:8BD1  BMI $8BE3

    KIT_BLOCK(0xBF8BD3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF38, 0xBF8BD3);                                 // $BF:8BD3  JSR $AF38

    KIT_BLOCK(0xBF8BD6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBF8BD6);                                 // $BF:8BD6  JSR $AF9B

    KIT_BLOCK(0xBF8BD9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBF8BD9);                                 // $BF:8BD9  JSR $AFC9

    KIT_BLOCK(0xBF8BDC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8BE4, 0xBF8BDC);                                 // $BF:8BDC  JSR $8BE4

    KIT_BLOCK(0xBF8BDF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF8BDF);                                // $BF:8BDF  JSL $BE:80E1

block_8BE3:
    KIT_BLOCK(0xBF8BE3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8BE3);                                                   // $BF:8BE3  RTL
}
