// Overhead probe of a hero state: when CODE_BFA51B finds solid terrain 32
// pixels above the hero's feet, a hero that neither rides a sprite
// ($0512) nor holds one ($16F5) goes to state $27 with hero animation $56;
// one that does is pushed out sideways (CODE_BFA4E3) instead.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:A4BC $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:A4B7 block
// stated at: $BF:A4B7 JSR CODE_BFA51B
// stated at: $BF:A4BA block
// stated at: $BF:A4BC block
// stated at: $BF:A4C3 block
// stated at: $BF:A4C8 block
// stated at: $BF:A4D1 JSL Player_SetAnimation
// stated at: $BF:A4D5 block
// stated at: $BF:A4D5 RTS
// stated at: $BF:A4D6 block
// stated at: $BF:A4D6 JSR CODE_BFA4E3
// stated at: $BF:A4D9 block
// stated at: $BF:A4D9 RTS
//
// precision: reconstructed
//
//   $BF:A4B7  20 1B A5     JSR $A51B  // cycles 6
//   $BF:A4BA  90 19        BCC $A4D5  // cycles 2
//   $BF:A4BC  A4 84        LDY $84  // cycles 11
//   $BF:A4BE  B9 12 05     LDA $0512,Y
//   $BF:A4C1  D0 13        BNE $A4D6
//   $BF:A4C3  B9 F5 16     LDA $16F5,Y  // cycles 7
//   $BF:A4C6  D0 0E        BNE $A4D6
//   $BF:A4C8  A9 27 00     LDA #$0027  // cycles 20
//   $BF:A4CB  9D 29 10     STA $1029,X
//   $BF:A4CE  A9 56 00     LDA #$0056
//   $BF:A4D1  22 A4 80 BE  JSL $BE:80A4
//   $BF:A4D5  60           RTS  // cycles 6
//   $BF:A4D6  20 E3 A4     JSR $A4E3  // cycles 6
//   $BF:A4D9  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA4B7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA4B7_M0X0", 0xBFA4B7);

    KIT_BLOCK(0xBFA4B7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA51B, 0xBFA4B7);                                 // $BF:A4B7  JSR $A51B

    KIT_BLOCK(0xBFA4BA, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFA4BA, !cpu->flag_c)) goto block_A4D5;        // $BF:A4BA  BCC $A4D5

    KIT_BLOCK(0xBFA4BC, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA4BC, 0x84))); // $BF:A4BC  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA4BC, 0x0512)));  // $BF:A4BE  LDA $0512,Y
    if (kit_branch(cpu, 0xBFA4BC, !cpu->flag_z)) goto block_A4D6;        // $BF:A4C1  BNE $A4D6

    KIT_BLOCK(0xBFA4C3, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA4C3, 0x16F5)));  // $BF:A4C3  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFA4C3, !cpu->flag_z)) goto block_A4D6;        // $BF:A4C6  BNE $A4D6

    KIT_BLOCK(0xBFA4C8, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0027);                                    // $BF:A4C8  LDA #$0027
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A4CB  STA $1029,X
    kit_lda16(cpu, 0x0056);                                              // $BF:A4CE  LDA #$0056
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA4D1);                         // $BF:A4D1  JSL $BE:80A4

block_A4D5:
    KIT_BLOCK(0xBFA4D5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA4D5);                                                   // $BF:A4D5  RTS

block_A4D6:
    KIT_BLOCK(0xBFA4D6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA4E3, 0xBFA4D6);                                 // $BF:A4D6  JSR $A4E3

    KIT_BLOCK(0xBFA4D9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA4D9);                                                   // $BF:A4D9  RTS
}
