// Wall-contact test of the sprite in CurrentSpriteSlot: carry set when bit 1
// of its collision-flag word $12A5,X is set and bit 9 (the pass before) is
// clear, a wall contact that began in this frame. X = the slot, Y = the
// whole flag word; A = 0, or 2 when bit 9 refused it.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D33F-$D356, up to the next label CODE_BFD357
// free bytes: none
// stated at: $BF:D34B RTS
// stated at: $BF:D354 RTS
// stated at: $BF:D356 RTS
//
// precision: reconstructed
//
//   $BF:D33F  A6 82        LDX $82
//   $BF:D341  BD A5 12     LDA $12A5,X
//   $BF:D344  A8           TAY
//   $BF:D345  29 02 00     AND #$0002
//   $BF:D348  D0 02        BNE $D34C
//   $BF:D34A  18           CLC
//   $BF:D34B  60           RTS
//   $BF:D34C  98           TYA
//   $BF:D34D  EB           XBA
//   $BF:D34E  29 02 00     AND #$0002
//   $BF:D351  F0 02        BEQ $D355
//   $BF:D353  18           CLC
//   $BF:D354  60           RTS
//   $BF:D355  38           SEC
//   $BF:D356  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD33F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD33F_M0X0", 0xBFD33F);

    KIT_BLOCK(0xBFD33F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD33F, 0x82))); // $BF:D33F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD33F, 0x12A5))); // $BF:D341  LDA $12A5,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:D344  TAY
    kit_and16(cpu, 0x0002);                                              // $BF:D345  AND #$0002
    if (kit_branch(cpu, 0xBFD33F, !cpu->flag_z)) goto block_D34C;        // $BF:D348  BNE $D34C

    KIT_BLOCK(0xBFD34A, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D34A  CLC
    KIT_RTS(0xBFD34B);                                                   // $BF:D34B  RTS

block_D34C:
    KIT_BLOCK(0xBFD34C, kit_cycles(kW16, kW16, {0x98, 0xEB, 0x29, 0xF0}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:D34C  TYA
    kit_xba<kNoFlags>(cpu);                                              // $BF:D34D  XBA
    kit_and16(cpu, 0x0002);                                              // $BF:D34E  AND #$0002
    if (kit_branch(cpu, 0xBFD34C, cpu->flag_z)) goto block_D355;         // $BF:D351  BEQ $D355

    KIT_BLOCK(0xBFD353, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D353  CLC
    KIT_RTS(0xBFD354);                                                   // $BF:D354  RTS

block_D355:
    KIT_BLOCK(0xBFD355, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:D355  SEC
    KIT_RTS(0xBFD356);                                                   // $BF:D356  RTS
}
