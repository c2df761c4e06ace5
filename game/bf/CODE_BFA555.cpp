// The hero's slope push: runs CODE_BFA575 and, when a steep-slope push was
// stored (carry set), starts the hero's slide (state 0, hero animation
// $15) unless the hero already shows animation $18 or holds a linked
// sprite ($16F5).
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// extent: $BF:A555-$A574, the routine's stated addresses
// free bytes: $BF:A55B $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:A555 block
// stated at: $BF:A555 JSR CODE_BFA575
// stated at: $BF:A558 block
// stated at: $BF:A55A block
// stated at: $BF:A55A RTS
// stated at: $BF:A565 block
// stated at: $BF:A56A block
// stated at: $BF:A570 JSL Player_SetAnimation
// stated at: $BF:A574 block
// stated at: $BF:A574 RTS
//
// precision: reconstructed
//
//   $BF:A555  20 75 A5     JSR $A575  // cycles 6
//   $BF:A558  B0 01        BCS $A55B  // cycles 2
//   $BF:A55A  60           RTS  // cycles 6
//   $BF:A55B  A4 84        LDY $84  // cycles 14
//   $BF:A55D  B9 AD 16     LDA $16AD,Y
//   $BF:A560  C9 18 00     CMP #$0018
//   $BF:A563  F0 0F        BEQ $A574
//   $BF:A565  B9 F5 16     LDA $16F5,Y  // cycles 7
//   $BF:A568  D0 0A        BNE $A574
//   $BF:A56A  9E 29 10     STZ $1029,X  // cycles 17
//   $BF:A56D  A9 15 00     LDA #$0015
//   $BF:A570  22 A4 80 BE  JSL $BE:80A4
//   $BF:A574  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA555_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA555_M0X0", 0xBFA555);

    KIT_BLOCK(0xBFA555, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBFA555);                                 // $BF:A555  JSR $A575

    KIT_BLOCK(0xBFA558, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFA558, cpu->flag_c)) goto block_A55B;         // $BF:A558  BCS $A55B

    KIT_BLOCK(0xBFA55A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA55A);                                                   // $BF:A55A  RTS

block_A55B:
    KIT_BLOCK(0xBFA55B, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA55B, 0x84))); // $BF:A55B  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA55B, 0x16AD))); // $BF:A55D  LDA $16AD,Y
    kit_cmp16(cpu, 0x0018);                                              // $BF:A560  CMP #$0018
    if (kit_branch(cpu, 0xBFA55B, cpu->flag_z)) goto block_A574;         // $BF:A563  BEQ $A574

    KIT_BLOCK(0xBFA565, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA565, 0x16F5)));  // $BF:A565  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFA565, !cpu->flag_z)) goto block_A574;        // $BF:A568  BNE $A574

    KIT_BLOCK(0xBFA56A, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:A56A  STZ $1029,X
    kit_lda16(cpu, 0x0015);                                              // $BF:A56D  LDA #$0015
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA570);                         // $BF:A570  JSL $BE:80A4

block_A574:
    KIT_BLOCK(0xBFA574, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA574);                                                   // $BF:A574  RTS
}
