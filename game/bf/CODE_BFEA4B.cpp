// Sprite platform, state 3 (moving until the first hero): ages the ride
// history, makes the platform step with rider carry and runs the rider-left
// test. In the first frame in which a hero stands on it (bit 15 of the ride
// history $1271) it sets the sub-state $1561 to 5 and passes to state 4 with
// no off-screen check; otherwise it ends in the wide off-screen check.
//
// stated at: $BF:EA4B block
// stated at: $BF:EA4E block
// stated at: $BF:EA51 block
// stated at: $BF:EA58 block
// stated at: $BF:EA5B block
// stated at: $BF:EA5F block
// stated at: $BF:EA62 block
//
// precision: instruction
//
//   $BF:EA4B  20 79 EA     JSR $EA79
//   $BF:EA4E  20 AC EA     JSR $EAAC
//   $BF:EA51  A6 82        LDX $82
//   $BF:EA53  BD 71 12     LDA $1271,X
//   $BF:EA56  30 07        BMI $EA5F
//   $BF:EA58  20 93 EA     JSR $EA93
//   $BF:EA5B  5C EE F4 BD  JML $BD:F4EE
//   $BF:EA5F  20 93 EA     JSR $EA93
//   $BF:EA62  A9 05 00     LDA #$0005
//   $BF:EA65  9D 61 15     STA $1561,X
//   $BF:EA68  FE 29 10     INC $1029,X
//   $BF:EA6B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEA4B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEA4B_M0X0", 0xBFEA4B);

    KIT_BLOCK(0xBFEA4B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEA79, 0xBFEA4B);                                 // $BF:EA4B  JSR $EA79

    KIT_BLOCK(0xBFEA4E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEAAC, 0xBFEA4E);                                 // $BF:EA4E  JSR $EAAC

    KIT_BLOCK(0xBFEA51, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEA51, 0x82))); // $BF:EA51  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEA51, 0x1271)));  // $BF:EA53  LDA $1271,X
    if (kit_branch(cpu, 0xBFEA51, cpu->flag_n)) goto block_EA5F;         // $BF:EA56  BMI $EA5F

    KIT_BLOCK(0xBFEA58, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEA93, 0xBFEA58);                                 // $BF:EA58  JSR $EA93

    KIT_BLOCK(0xBFEA5B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xBFEA5B);                                 // $BF:EA5B  JML $BD:F4EE

block_EA5F:
    KIT_BLOCK(0xBFEA5F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEA93, 0xBFEA5F);                                 // $BF:EA5F  JSR $EA93

    KIT_BLOCK(0xBFEA62, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xFE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0005);                                    // $BF:EA62  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), cpu->a);                       // $BF:EA65  STA $1561,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:EA68  INC $1029,X
    KIT_RTL(0xBFEA6B);                                                   // $BF:EA6B  RTL
}
