// Vertical rope, state 5 (travelling): eases the x speed toward the target
// (index 1), moves, and clears the target once |x - home| reaches the
// travel distance $1491; reach test, common end.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BF:EE93 block
// stated at: $BF:EE99 block
// stated at: $BF:EE9C block
// stated at: $BF:EEA5 block
// stated at: $BF:EEA9 block
// stated at: $BF:EEAE block
// stated at: $BF:EEB1 block
// stated at: $BF:EEB4 block
//
// precision: reconstructed
//
//   $BF:EE93  A9 01 00     LDA #$0001
//   $BF:EE96  20 1F B2     JSR $B21F
//   $BF:EE99  20 9B AF     JSR $AF9B
//   $BF:EE9C  BD 19 0B     LDA $0B19,X
//   $BF:EE9F  38           SEC
//   $BF:EEA0  FD 75 13     SBC $1375,X
//   $BF:EEA3  10 04        BPL $EEA9
//   $BF:EEA5  49 FF FF     EOR #$FFFF
//   $BF:EEA8  1A           INC A
//   $BF:EEA9  DD 91 14     CMP $1491,X
//   $BF:EEAC  30 03        BMI $EEB1
//   $BF:EEAE  9E 25 0F     STZ $0F25,X
//   $BF:EEB1  20 0C EF     JSR $EF0C
//   $BF:EEB4  4C 40 EE     JMP $EE40
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEE93_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEE93_M0X0", 0xBFEE93);

    KIT_BLOCK(0xBFEE93, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $BF:EE93  LDA #$0001
    KIT_JSR(lbl::CODE_BFB21F, 0xBFEE96);                                 // $BF:EE96  JSR $B21F

    KIT_BLOCK(0xBFEE99, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFEE99);                                 // $BF:EE99  JSR $AF9B

    KIT_BLOCK(0xBFEE9C, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEE9C, 0x0B19))); // $BF:EE9C  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:EE9F  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEE9C, 0x1375))); // $BF:EEA0  SBC $1375,X
    if (kit_branch(cpu, 0xBFEE9C, !cpu->flag_n)) goto block_EEA9;        // $BF:EEA3  BPL $EEA9

    KIT_BLOCK(0xBFEEA5, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:EEA5  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:EEA8  INC A

block_EEA9:
    KIT_BLOCK(0xBFEEA9, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEEA9, 0x1491)));  // $BF:EEA9  CMP $1491,X
    if (kit_branch(cpu, 0xBFEEA9, cpu->flag_n)) goto block_EEB1;         // $BF:EEAC  BMI $EEB1

    KIT_BLOCK(0xBFEEAE, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:EEAE  STZ $0F25,X

block_EEB1:
    KIT_BLOCK(0xBFEEB1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEF0C, 0xBFEEB1);                                 // $BF:EEB1  JSR $EF0C

    KIT_BLOCK(0xBFEEB4, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFEE40, 0xBFEEB4);                                 // $BF:EEB4  JMP $EE40
}
