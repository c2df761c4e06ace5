// Down+Y move of the first hero: with Down held, Y newly pressed, a ground
// distance $1631 not negative, HeroIndex 0 and an animation other than $67,
// the X speed $0E89 becomes 0, animation $67 starts, the state becomes $52
// and the Y-action sub-state 0; carry set. Otherwise carry clear with X
// unchanged and Y = HeroIndex (once it was loaded).
//
// Bytes reconstructed from the routine's steps; its block addresses and block
// cycle counts fix them.
//
// free bytes: $BF:BC9A $7E direct page, not absolute $007E (shortest)
// free bytes: $BF:BCA1 $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:BCAD $BF:BCCB $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:BCC3 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:BC9A block
// stated at: $BF:BCA1 block
// stated at: $BF:BCA8 block
// stated at: $BF:BCAD block
// stated at: $BF:BCB4 block
// stated at: $BF:BCBC block
// stated at: $BF:BCBF JSL Player_SetAnimation
// stated at: $BF:BCC3 block
// stated at: $BF:BCD4 RTS
// stated at: $BF:BCD5 block
// stated at: $BF:BCD5 CLC
// stated at: $BF:BCD6 RTS
//
// precision: reconstructed
//
//   $BF:BC9A  A5 7E        LDA $7E  // cycles 9
//   $BF:BC9C  29 00 04     AND #$0400
//   $BF:BC9F  F0 34        BEQ $BCD5
//   $BF:BCA1  A5 80        LDA $80  // cycles 9
//   $BF:BCA3  29 00 40     AND #$4000
//   $BF:BCA6  F0 2D        BEQ $BCD5
//   $BF:BCA8  BD 31 16     LDA $1631,X  // cycles 7
//   $BF:BCAB  30 28        BMI $BCD5
//   $BF:BCAD  A4 84        LDY $84  // cycles 9
//   $BF:BCAF  C0 00 00     CPY #$0000
//   $BF:BCB2  D0 21        BNE $BCD5
//   $BF:BCB4  A9 67 00     LDA #$0067  // cycles 10
//   $BF:BCB7  D9 AD 16     CMP $16AD,Y
//   $BF:BCBA  F0 19        BEQ $BCD5
//   $BF:BCBC  9E 89 0E     STZ $0E89,X  // cycles 14
//   $BF:BCBF  22 A4 80 BE  JSL $BE:80A4
//   $BF:BCC3  A6 82        LDX $82  // cycles 34
//   $BF:BCC5  A9 52 00     LDA #$0052
//   $BF:BCC8  9D 29 10     STA $1029,X
//   $BF:BCCB  A4 84        LDY $84
//   $BF:BCCD  A9 00 00     LDA #$0000
//   $BF:BCD0  99 E5 16     STA $16E5,Y
//   $BF:BCD3  38           SEC
//   $BF:BCD4  60           RTS
//   $BF:BCD5  18           CLC  // cycles 8
//   $BF:BCD6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBC9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBC9A_M0X0", 0xBFBC9A);

    KIT_BLOCK(0xBFBC9A, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC9A, 0x7E))); // $BF:BC9A  LDA $7E
    kit_and16(cpu, 0x0400);                                              // $BF:BC9C  AND #$0400
    if (kit_branch(cpu, 0xBFBC9A, cpu->flag_z)) goto block_BCD5;         // $BF:BC9F  BEQ $BCD5

    KIT_BLOCK(0xBFBCA1, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBCA1, 0x80))); // $BF:BCA1  LDA $80
    kit_and16(cpu, 0x4000);                                              // $BF:BCA3  AND #$4000
    if (kit_branch(cpu, 0xBFBCA1, cpu->flag_z)) goto block_BCD5;         // $BF:BCA6  BEQ $BCD5

    KIT_BLOCK(0xBFBCA8, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBCA8, 0x1631)));  // $BF:BCA8  LDA $1631,X
    if (kit_branch(cpu, 0xBFBCA8, cpu->flag_n)) goto block_BCD5;         // $BF:BCAB  BMI $BCD5

    KIT_BLOCK(0xBFBCAD, kit_cycles(kW16, kW16, {0xA4, 0xC0, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBCAD, 0x84))); // $BF:BCAD  LDY $84
    kit_cpy16<kFlagN | kFlagZ>(cpu, 0x0000);                             // $BF:BCAF  CPY #$0000
    if (kit_branch(cpu, 0xBFBCAD, !cpu->flag_z)) goto block_BCD5;        // $BF:BCB2  BNE $BCD5

    KIT_BLOCK(0xBFBCB4, kit_cycles(kW16, kW16, {0xA9, 0xD9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0067);                                    // $BF:BCB4  LDA #$0067
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBCB4, 0x16AD)));  // $BF:BCB7  CMP $16AD,Y
    if (kit_branch(cpu, 0xBFBCB4, cpu->flag_z)) goto block_BCD5;         // $BF:BCBA  BEQ $BCD5

    KIT_BLOCK(0xBFBCBC, kit_cycles(kW16, kW16, {0x9E, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:BCBC  STZ $0E89,X
    KIT_JSL(lbl::Player_SetAnimation, 0xBFBCBF);                         // $BF:BCBF  JSL $BE:80A4

    KIT_BLOCK(0xBFBCC3, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA4, 0xA9, 0x99, 0x38, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBCC3, 0x82))); // $BF:BCC3  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0052);                                    // $BF:BCC5  LDA #$0052
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BCC8  STA $1029,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBCC3, 0x84))); // $BF:BCCB  LDY $84
    kit_lda16(cpu, 0x0000);                                              // $BF:BCCD  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:BCD0  STA $16E5,Y
    kit_sec(cpu);                                                        // $BF:BCD3  SEC
    KIT_RTS(0xBFBCD4);                                                   // $BF:BCD4  RTS

block_BCD5:
    KIT_BLOCK(0xBFBCD5, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:BCD5  CLC
    KIT_RTS(0xBFBCD6);                                                   // $BF:BCD6  RTS
}
