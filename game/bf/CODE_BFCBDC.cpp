// Parked state of the buddy: the deferred attribute and the rider's events
// as in the riding states (an event taken: one animation step, the frame
// ends); otherwise x = y = 0, whatever the link, and one animation step.
//
// stated at: $BF:CBDC LDX
// stated at: $BF:CBDE JSR CODE_BFCAA0
// stated at: $BF:CBE1 JSR CODE_BFC927
// stated at: $BF:CBE4 BCC $BF:CBE9
// stated at: $BF:CBE6 JMP CODE_BFCB07
// stated at: $BF:CBE9 LDX
// stated at: $BF:CBF4 JSL Anim_Advance
// stated at: $BF:CBF8 RTL
//
// precision: instruction
//
//   $BF:CBDC  A6 82        LDX $82
//   $BF:CBDE  20 A0 CA     JSR $CAA0
//   $BF:CBE1  20 27 C9     JSR $C927
//   $BF:CBE4  90 03        BCC $CBE9
//   $BF:CBE6  4C 07 CB     JMP $CB07
//   $BF:CBE9  A6 82        LDX $82
//   $BF:CBEB  A9 00 00     LDA #$0000
//   $BF:CBEE  9D 19 0B     STA $0B19,X
//   $BF:CBF1  9D C1 0B     STA $0BC1,X
//   $BF:CBF4  22 E1 80 BE  JSL $BE:80E1
//   $BF:CBF8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCBDC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCBDC_M0X0", 0xBFCBDC);

    KIT_BLOCK(0xBFCBDC, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCBDC, 0x82)));        // $BF:CBDC  LDX $82
    KIT_JSR(lbl::CODE_BFCAA0, 0xBFCBDE);                                 // $BF:CBDE  JSR $CAA0

    KIT_BLOCK(0xBFCBE1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC927, 0xBFCBE1);                                 // $BF:CBE1  JSR $C927

    KIT_BLOCK(0xBFCBE4, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCBE4, !cpu->flag_c)) goto block_CBE9;        // $BF:CBE4  BCC $CBE9

    KIT_BLOCK(0xBFCBE6, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCB07, 0xBFCBE6);                                 // $BF:CBE6  JMP $CB07

block_CBE9:
    KIT_BLOCK(0xBFCBE9, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCBE9, 0x82))); // $BF:CBE9  LDX $82
    kit_lda16(cpu, 0x0000);                                              // $BF:CBEB  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:CBEE  STA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:CBF1  STA $0BC1,X
    KIT_JSL(lbl::Anim_Advance, 0xBFCBF4);                                // $BF:CBF4  JSL $BE:80E1

    KIT_BLOCK(0xBFCBF8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCBF8);                                                   // $BF:CBF8  RTL
}
