// Turns a signed distance d (in A, with N and Z describing it) into a
// speed: 0 for 0, d x $100 for 1 to 3 pixels either way, else 16 x the size
// of d raised to $0300 when bit 15 of the difference from $0300 is set,
// with the sign of d. Sizes from $0800 to $082F shift into $8000-$82F0 and
// stay: a speed pointing the other way, as on the console.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: none
// stated at: $BF:A9DE block
// stated at: $BF:A9E0 block
// stated at: $BF:A9E2 block
// stated at: $BF:A9EB block
// stated at: $BF:A9F4 block
// stated at: $BF:A9F7 block
// stated at: $BF:A9FB RTS
// stated at: $BF:A9FC block
// stated at: $BF:AA01 RTS
// stated at: $BF:AA02 block
// stated at: $BF:AA03 RTS
// stated at: $BF:AA04 block
// stated at: $BF:AA09 block
// stated at: $BF:AA12 block
// stated at: $BF:AA15 block
// stated at: $BF:AA15 RTS
// stated at: $BF:AA16 block
// stated at: $BF:AA16 RTS
//
// precision: reconstructed
//
//   $BF:A9DE  F0 36        BEQ $AA16  // cycles 2
//   $BF:A9E0  10 22        BPL $AA04  // cycles 2
//   $BF:A9E2  49 FF FF     EOR #$FFFF  // cycles 10
//   $BF:A9E5  1A           INC A
//   $BF:A9E6  C9 04 00     CMP #$0004
//   $BF:A9E9  30 11        BMI $A9FC
//   $BF:A9EB  0A           ASL A  // cycles 13
//   $BF:A9EC  0A           ASL A
//   $BF:A9ED  0A           ASL A
//   $BF:A9EE  0A           ASL A
//   $BF:A9EF  C9 00 03     CMP #$0300
//   $BF:A9F2  10 03        BPL $A9F7
//   $BF:A9F4  A9 00 03     LDA #$0300  // cycles 3
//   $BF:A9F7  49 FF FF     EOR #$FFFF  // cycles 11
//   $BF:A9FA  1A           INC A
//   $BF:A9FB  60           RTS
//   $BF:A9FC  EB           XBA  // cycles 14
//   $BF:A9FD  49 FF FF     EOR #$FFFF
//   $BF:AA00  1A           INC A
//   $BF:AA01  60           RTS
//   $BF:AA02  EB           XBA  // cycles 9
//   $BF:AA03  60           RTS
//   $BF:AA04  C9 04 00     CMP #$0004  // cycles 5
//   $BF:AA07  30 F9        BMI $AA02
//   $BF:AA09  0A           ASL A  // cycles 13
//   $BF:AA0A  0A           ASL A
//   $BF:AA0B  0A           ASL A
//   $BF:AA0C  0A           ASL A
//   $BF:AA0D  C9 00 03     CMP #$0300
//   $BF:AA10  10 03        BPL $AA15
//   $BF:AA12  A9 00 03     LDA #$0300  // cycles 3
//   $BF:AA15  60           RTS  // cycles 6
//   $BF:AA16  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA9DE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA9DE_M0X0", 0xBFA9DE);

    KIT_BLOCK(0xBFA9DE, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFA9DE, cpu->flag_z)) goto block_AA16;  // $BF:A9DE  BEQ $AA16

    KIT_BLOCK(0xBFA9E0, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFA9E0, !cpu->flag_n)) goto block_AA04; // $BF:A9E0  BPL $AA04

    KIT_BLOCK(0xBFA9E2, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xC9, 0x30}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                             // $BF:A9E2  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                   // $BF:A9E5  INC A
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0004);                      // $BF:A9E6  CMP #$0004
    if (kit_branch(cpu, 0xBFA9E2, cpu->flag_n)) goto block_A9FC;  // $BF:A9E9  BMI $A9FC

    KIT_BLOCK(0xBFA9EB, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0xC9, 0x10}));
    kit_asl_a16<kNoFlags>(cpu);                                   // $BF:A9EB  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                   // $BF:A9EC  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                   // $BF:A9ED  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                   // $BF:A9EE  ASL A
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0300);                      // $BF:A9EF  CMP #$0300
    if (kit_branch(cpu, 0xBFA9EB, !cpu->flag_n)) goto block_A9F7; // $BF:A9F2  BPL $A9F7

    KIT_BLOCK(0xBFA9F4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0300);                             // $BF:A9F4  LDA #$0300

block_A9F7:
    KIT_BLOCK(0xBFA9F7, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                             // $BF:A9F7  EOR #$FFFF
    kit_inc_a16(cpu);                                             // $BF:A9FA  INC A
    KIT_RTS(0xBFA9FB);                                            // $BF:A9FB  RTS

block_A9FC:
    KIT_BLOCK(0xBFA9FC, kit_cycles(kW16, kW16, {0xEB, 0x49, 0x1A, 0x60}));
    kit_xba<kNoFlags>(cpu);                                       // $BF:A9FC  XBA
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                             // $BF:A9FD  EOR #$FFFF
    kit_inc_a16(cpu);                                             // $BF:AA00  INC A
    KIT_RTS(0xBFAA01);                                            // $BF:AA01  RTS

block_AA02:
    KIT_BLOCK(0xBFAA02, kit_cycles(kW16, kW16, {0xEB, 0x60}));
    kit_xba(cpu);                                                 // $BF:AA02  XBA
    KIT_RTS(0xBFAA03);                                            // $BF:AA03  RTS

block_AA04:
    KIT_BLOCK(0xBFAA04, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0004);                      // $BF:AA04  CMP #$0004
    if (kit_branch(cpu, 0xBFAA04, cpu->flag_n)) goto block_AA02;  // $BF:AA07  BMI $AA02

    KIT_BLOCK(0xBFAA09, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0xC9, 0x10}));
    kit_asl_a16<kNoFlags>(cpu);                                   // $BF:AA09  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                   // $BF:AA0A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                   // $BF:AA0B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                   // $BF:AA0C  ASL A
    kit_cmp16(cpu, 0x0300);                                       // $BF:AA0D  CMP #$0300
    if (kit_branch(cpu, 0xBFAA09, !cpu->flag_n)) goto block_AA15; // $BF:AA10  BPL $AA15

    KIT_BLOCK(0xBFAA12, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0300);                                       // $BF:AA12  LDA #$0300

block_AA15:
    KIT_BLOCK(0xBFAA15, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFAA15);                                            // $BF:AA15  RTS

block_AA16:
    KIT_BLOCK(0xBFAA16, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFAA16);                                            // $BF:AA16  RTS
}
