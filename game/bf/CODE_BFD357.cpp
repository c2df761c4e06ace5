// Ground-contact test of the sprite in CurrentSpriteSlot: carry set when
// ($12A5,X AND $0101) is $0001, ground contact in this frame's collision pass
// and none in the pass before (the frame it lands). X = the slot, A = the
// masked word, Y unchanged.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D357-$D367, up to the next label QVR1_NorSpr18_AnimalBuddyBox_Main
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D357  A6 82        LDX $82
//   $BF:D359  BD A5 12     LDA $12A5,X
//   $BF:D35C  29 01 01     AND #$0101
//   $BF:D35F  C9 01 00     CMP #$0001
//   $BF:D362  F0 02        BEQ $D366
//   $BF:D364  18           CLC
//   $BF:D365  60           RTS
//   $BF:D366  38           SEC
//   $BF:D367  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD357_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD357_M0X0", 0xBFD357);

    KIT_BLOCK(0xBFD357, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD357, 0x82))); // $BF:D357  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD357, 0x12A5))); // $BF:D359  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:D35C  AND #$0101
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0001);                             // $BF:D35F  CMP #$0001
    if (kit_branch(cpu, 0xBFD357, cpu->flag_z)) goto block_D366;         // $BF:D362  BEQ $D366

    KIT_BLOCK(0xBFD364, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D364  CLC
    KIT_RTS(0xBFD365);                                                   // $BF:D365  RTS

block_D366:
    KIT_BLOCK(0xBFD366, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:D366  SEC
    KIT_RTS(0xBFD367);                                                   // $BF:D367  RTS
}
