// Held-sprite release for the hero given by HeroIndex: when the hero holds
// a sprite ($16F5 + HeroIndex, its slot offset), the link is cleared and
// the released sprite gets pending event $80 ($1595), an X speed and X
// target speed of $0100 ($FF00 when its horizontal-flip bit 14 of $0C69 is
// set), the upward Y speed $0400 and, outside scene mode 7, both priority
// bits ($3000) of its attribute word. Returns carry clear with Y =
// HeroIndex and X = the released sprite's slot (unchanged when nothing was
// held).
//
// Bytes reconstructed from the routine's steps; the block addresses $A267,
// $A269, $A27E, $A282, $A295 and $A29E and the next routine at $A2A0 fix
// every instruction length. The bit-14 test is a 16-bit BIT (bit 14 in V),
// the one form that fits the block at $A269.
//
// free bytes: $BF:A260 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:A28E $32 direct page, not absolute $0032 (shortest)
//
// stated at: $BF:A267 block
// stated at: $BF:A269 block
// stated at: $BF:A27E block
// stated at: $BF:A282 block
// stated at: $BF:A295 block
// stated at: $BF:A29E block
//
// precision: reconstructed
//
//   $BF:A260  A4 84        LDY $84
//   $BF:A262  B9 F5 16     LDA $16F5,Y
//   $BF:A265  D0 02        BNE $A269
//   $BF:A267  18           CLC
//   $BF:A268  60           RTS
//   $BF:A269  AA           TAX
//   $BF:A26A  A9 00 00     LDA #$0000
//   $BF:A26D  99 F5 16     STA $16F5,Y
//   $BF:A270  A9 80 00     LDA #$0080
//   $BF:A273  9D 95 15     STA $1595,X
//   $BF:A276  A9 00 01     LDA #$0100
//   $BF:A279  3C 69 0C     BIT $0C69,X
//   $BF:A27C  50 04        BVC $A282
//   $BF:A27E  49 FF FF     EOR #$FFFF
//   $BF:A281  1A           INC A
//   $BF:A282  9D 89 0E     STA $0E89,X
//   $BF:A285  9D 25 0F     STA $0F25,X
//   $BF:A288  A9 00 04     LDA #$0400
//   $BF:A28B  9D F1 0E     STA $0EF1,X
//   $BF:A28E  A5 32        LDA $32
//   $BF:A290  C9 07 00     CMP #$0007
//   $BF:A293  F0 09        BEQ $A29E
//   $BF:A295  BD 69 0C     LDA $0C69,X
//   $BF:A298  09 00 30     ORA #$3000
//   $BF:A29B  9D 69 0C     STA $0C69,X
//   $BF:A29E  18           CLC
//   $BF:A29F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA260_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA260_M0X0", 0xBFA260);

    KIT_BLOCK(0xBFA260, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA260, 0x84))); // $BF:A260  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA260, 0x16F5)));  // $BF:A262  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFA260, !cpu->flag_z)) goto block_A269;        // $BF:A265  BNE $A269

    KIT_BLOCK(0xBFA267, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:A267  CLC
    KIT_RTS(0xBFA268);                                                   // $BF:A268  RTS

block_A269:
    KIT_BLOCK(0xBFA269, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x99, 0xA9, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:A269  TAX
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:A26A  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F5), cpu->a);                       // $BF:A26D  STA $16F5,Y
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $BF:A270  LDA #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:A273  STA $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $BF:A276  LDA #$0100
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA269, 0x0C69))); // $BF:A279  BIT $0C69,X
    if (kit_branch(cpu, 0xBFA269, !cpu->flag_v)) goto block_A282;        // $BF:A27C  BVC $A282

    KIT_BLOCK(0xBFA27E, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A27E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A281  INC A

block_A282:
    KIT_BLOCK(0xBFA282, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x9D, 0xA5, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:A282  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:A285  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $BF:A288  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:A28B  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA282, 0x32))); // $BF:A28E  LDA $32
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0007);                             // $BF:A290  CMP #$0007
    if (kit_branch(cpu, 0xBFA282, cpu->flag_z)) goto block_A29E;         // $BF:A293  BEQ $A29E

    KIT_BLOCK(0xBFA295, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA295, 0x0C69))); // $BF:A295  LDA $0C69,X
    kit_ora16(cpu, 0x3000);                                              // $BF:A298  ORA #$3000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:A29B  STA $0C69,X

block_A29E:
    KIT_BLOCK(0xBFA29E, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:A29E  CLC
    KIT_RTS(0xBFA29F);                                                   // $BF:A29F  RTS
}
