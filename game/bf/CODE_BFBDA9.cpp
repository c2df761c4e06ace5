// Starts the hero's Y-button move, X = the hero's slot, Y = its hero index:
// state $12; the x target speed $0F25,X = the move speed $16F1,Y, negated
// when the hero faces left (bit 14 of $0C69,X, tested by BIT's overflow);
// Y is rebuilt as X - 2 and bit 7 of the flag word $1699,Y set; animation
// $18 (JSL Player_SetAnimation); then the ledge test CODE_BF902B, which
// stops the move's speed at a ledge. Returns by RTL.
//
// Bytes reconstructed from the routine's steps; the blocks
// at $BF:BDB7, $BF:BDBB and $BF:BDD4 and the call sites fix their lengths.
//
// free bytes: none
// stated at: $BF:BDB7 block
// stated at: $BF:BDBB block
// stated at: $BF:BDCD JSL Player_SetAnimation
// stated at: $BF:BDD1 JSR CODE_BF902B
// stated at: $BF:BDD4 RTL
//
// precision: reconstructed
//
//   $BF:BDA9  A9 12 00     LDA #$0012
//   $BF:BDAC  9D 29 10     STA $1029,X
//   $BF:BDAF  B9 F1 16     LDA $16F1,Y
//   $BF:BDB2  3C 69 0C     BIT $0C69,X
//   $BF:BDB5  50 04        BVC $BDBB
//   $BF:BDB7  49 FF FF     EOR #$FFFF
//   $BF:BDBA  1A           INC A
//   $BF:BDBB  9D 25 0F     STA $0F25,X
//   $BF:BDBE  9B           TXY
//   $BF:BDBF  88           DEY
//   $BF:BDC0  88           DEY
//   $BF:BDC1  B9 99 16     LDA $1699,Y
//   $BF:BDC4  09 80 00     ORA #$0080
//   $BF:BDC7  99 99 16     STA $1699,Y
//   $BF:BDCA  A9 18 00     LDA #$0018
//   $BF:BDCD  22 A4 80 BE  JSL $BE:80A4
//   $BF:BDD1  20 2B 90     JSR $902B
//   $BF:BDD4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBDA9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBDA9_M0X0", 0xBFBDA9);

    KIT_BLOCK(0xBFBDA9, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xB9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0012);                                    // $BF:BDA9  LDA #$0012
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BDAC  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBDA9, 0x16F1))); // $BF:BDAF  LDA $16F1,Y
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBDA9, 0x0C69))); // $BF:BDB2  BIT $0C69,X
    if (kit_branch(cpu, 0xBFBDA9, !cpu->flag_v)) goto block_BDBB;        // $BF:BDB5  BVC $BDBB

    KIT_BLOCK(0xBFBDB7, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:BDB7  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:BDBA  INC A

block_BDBB:
    KIT_BLOCK(0xBFBDBB, kit_cycles(kW16, kW16, {0x9D, 0x9B, 0x88, 0x88, 0xB9, 0x09, 0x99, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:BDBB  STA $0F25,X
    kit_txy16<kNoFlags>(cpu);                                            // $BF:BDBE  TXY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:BDBF  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:BDC0  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBDBB, 0x1699))); // $BF:BDC1  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0080);                                    // $BF:BDC4  ORA #$0080
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:BDC7  STA $1699,Y
    kit_lda16(cpu, 0x0018);                                              // $BF:BDCA  LDA #$0018
    KIT_JSL(lbl::Player_SetAnimation, 0xBFBDCD);                         // $BF:BDCD  JSL $BE:80A4

    KIT_BLOCK(0xBFBDD1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF902B, 0xBFBDD1);                                 // $BF:BDD1  JSR $902B

    KIT_BLOCK(0xBFBDD4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFBDD4);                                                   // $BF:BDD4  RTL
}
