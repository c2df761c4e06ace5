// Extra-slot sprite pass: walks the 32 extra slots (offsets $34 to $72) and
// runs the main routine of every occupied one (type word not 0) through the
// type dispatcher CODE_BF8171, with CurrentSpriteSlot = the slot. The walk
// goes on from whatever CurrentSpriteSlot holds when the main routine
// returns (a main routine that moves it moves the walk), and ends once the
// next offset is $74 or more.
// extent: $BF:8159-$8170, the routine's stated addresses
// stated at: $BF:815C block
// stated at: $BF:8161 STX
// stated at: $BF:8163 JSL CODE_BF8171
// stated at: $BF:8167 block
// stated at: $BF:8169 INX
// stated at: $BF:8170 RTL
//
// precision: instruction
//
//   $BF:8159  A2 34 00     LDX #$0034
//   $BF:815C  BD 45 0D     LDA $0D45,X
//   $BF:815F  F0 08        BEQ $8169
//   $BF:8161  86 82        STX $82
//   $BF:8163  22 71 81 BF  JSL $BF:8171
//   $BF:8167  A6 82        LDX $82
//   $BF:8169  E8           INX
//   $BF:816A  E8           INX
//   $BF:816B  E0 74 00     CPX #$0074
//   $BF:816E  90 EC        BCC $815C
//   $BF:8170  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8159_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8159_M0X0", 0xBF8159);

    KIT_BLOCK(0xBF8159, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0034);                                    // $BF:8159  LDX #$0034

block_815C:
    KIT_BLOCK(0xBF815C, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF815C, 0x0D45)));  // $BF:815C  LDA $0D45,X
    if (kit_branch(cpu, 0xBF815C, cpu->flag_z)) goto block_8169;         // $BF:815F  BEQ $8169

    KIT_BLOCK(0xBF8161, kit_cycles(kW16, kW16, {0x86, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8161, 0x82), cpu->x);                // $BF:8161  STX $82
    KIT_JSL(lbl::CODE_BF8171, 0xBF8163);                                 // $BF:8163  JSL $BF:8171

    KIT_BLOCK(0xBF8167, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8167, 0x82))); // $BF:8167  LDX $82

block_8169:
    KIT_BLOCK(0xBF8169, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $BF:8169  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:816A  INX
    kit_cpx16(cpu, 0x0074);                                              // $BF:816B  CPX #$0074
    if (kit_branch(cpu, 0xBF8169, !cpu->flag_c)) goto block_815C;        // $BF:816E  BCC $815C

    KIT_BLOCK(0xBF8170, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8170);                                                   // $BF:8170  RTL
}
