// Restarts the hero's animation $18 from its first entry when the hero's
// ground contact changed this frame (bit 0 of $12A5 differs from bit 8,
// last frame's bit 0) and $18 is the animation it plays ($16AD +
// HeroIndex). Leaves X = CurrentSpriteSlot.
//
// The instructions are given by the routine's blocks; the block addresses,
// the call at $A0F2 and the next routine at $A0F7 fix the branch offsets.
// extent: $BF:A0D5-$A0F6, the routine's stated addresses
// stated at: $BF:A0D5 block
// stated at: $BF:A0E3 block
// stated at: $BF:A0E4 block
// stated at: $BF:A0EE block
// stated at: $BF:A0EF block
// stated at: $BF:A0F2 JSL Player_SetAnimation
// stated at: $BF:A0F6 block
//
// precision: instruction
//
//   $BF:A0D5  A6 82        LDX $82
//   $BF:A0D7  BD A5 12     LDA $12A5,X
//   $BF:A0DA  EB           XBA
//   $BF:A0DB  5D A5 12     EOR $12A5,X
//   $BF:A0DE  29 01 00     AND #$0001
//   $BF:A0E1  D0 01        BNE $A0E4
//   $BF:A0E3  60           RTS
//   $BF:A0E4  A4 84        LDY $84
//   $BF:A0E6  B9 AD 16     LDA $16AD,Y
//   $BF:A0E9  C9 18 00     CMP #$0018
//   $BF:A0EC  F0 01        BEQ $A0EF
//   $BF:A0EE  60           RTS
//   $BF:A0EF  A9 18 00     LDA #$0018
//   $BF:A0F2  22 A4 80 BE  JSL $BE:80A4
//   $BF:A0F6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA0D5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA0D5_M0X0", 0xBFA0D5);

    KIT_BLOCK(0xBFA0D5, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xEB, 0x5D, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA0D5, 0x82))); // $BF:A0D5  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA0D5, 0x12A5))); // $BF:A0D7  LDA $12A5,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:A0DA  XBA
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA0D5, 0x12A5))); // $BF:A0DB  EOR $12A5,X
    kit_and16(cpu, 0x0001);                                              // $BF:A0DE  AND #$0001
    if (kit_branch(cpu, 0xBFA0D5, !cpu->flag_z)) goto block_A0E4;        // $BF:A0E1  BNE $A0E4

    KIT_BLOCK(0xBFA0E3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA0E3);                                                   // $BF:A0E3  RTS

block_A0E4:
    KIT_BLOCK(0xBFA0E4, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA0E4, 0x84))); // $BF:A0E4  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA0E4, 0x16AD))); // $BF:A0E6  LDA $16AD,Y
    kit_cmp16(cpu, 0x0018);                                              // $BF:A0E9  CMP #$0018
    if (kit_branch(cpu, 0xBFA0E4, cpu->flag_z)) goto block_A0EF;         // $BF:A0EC  BEQ $A0EF

    KIT_BLOCK(0xBFA0EE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA0EE);                                                   // $BF:A0EE  RTS

block_A0EF:
    KIT_BLOCK(0xBFA0EF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0018);                                              // $BF:A0EF  LDA #$0018
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA0F2);                         // $BF:A0F2  JSL $BE:80A4

    KIT_BLOCK(0xBFA0F6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA0F6);                                                   // $BF:A0F6  RTS
}
