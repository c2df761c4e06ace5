// Jump out of a carrying sprite (X = the carrier's slot): the rider named by
// the carrier's link word $1375 takes the carrier's slot in its link word
// $13E9 and becomes the current sprite (dp $82, dp $84 = slot - 2); it gets
// the jump start ($11A1 = $00C1, $1699 bits 0 and 1 set, bit 4
// (CODE_BFBEC5) and bit 7 cleared, $16CD bit 0, gravity $FFB8, $16E5 = 0),
// state $2F, vertical speed $0800, animation $52 at rate $0200, and ground
// distance 1. When the partner is present (GameStateFlags bit 0) the partner
// (slot XOR 6) becomes the current sprite with ground distance 1, state 2 and
// animation 7, its follow path is rebuilt (CODE_BCB872) and the path's read
// position $1811 takes the write position $1813. The link is used without a
// test.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths. The 60 bytes ahead of the call
// of CODE_BFBEC5 are three more than the steps' plain form: the stores and
// loads of dp $84 and dp $82 before the bookkeeping are taken as the
// absolute STA $0084, LDX $0082 and LDY $0084.
//
// free bytes: $BF:BB1E STA $0084 absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $BF:BB21 LDX $0082 absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $BF:BB24 LDY $0084 absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $BF:BB17 $BF:BB59 $BF:BB6E $BF:BB85 $BF:BB8A $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BB4E $BF:BB8F $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:BB0F block
// stated at: $BF:BB4B JSR CODE_BFBEC5
// stated at: $BF:BB4E block
// stated at: $BF:BB6E block
// stated at: $BF:BB84 block
// stated at: $BF:BB85 block
// stated at: $BF:BBA4 block
// stated at: $BF:BBA8 block
//
// precision: reconstructed
//
//   $BF:BB0F  BD 75 13     LDA $1375,X
//   $BF:BB12  A8           TAY
//   $BF:BB13  8A           TXA
//   $BF:BB14  99 E9 13     STA $13E9,Y
//   $BF:BB17  84 82        STY $82
//   $BF:BB19  98           TYA
//   $BF:BB1A  38           SEC
//   $BF:BB1B  E9 02 00     SBC #$0002
//   $BF:BB1E  8D 84 00     STA $0084
//   $BF:BB21  AE 82 00     LDX $0082
//   $BF:BB24  AC 84 00     LDY $0084
//   $BF:BB27  A9 C1 00     LDA #$00C1
//   $BF:BB2A  9D A1 11     STA $11A1,X
//   $BF:BB2D  B9 99 16     LDA $1699,Y
//   $BF:BB30  09 03 00     ORA #$0003
//   $BF:BB33  99 99 16     STA $1699,Y
//   $BF:BB36  B9 CD 16     LDA $16CD,Y
//   $BF:BB39  09 01 00     ORA #$0001
//   $BF:BB3C  99 CD 16     STA $16CD,Y
//   $BF:BB3F  A9 B8 FF     LDA #$FFB8
//   $BF:BB42  99 F9 16     STA $16F9,Y
//   $BF:BB45  A9 00 00     LDA #$0000
//   $BF:BB48  99 E5 16     STA $16E5,Y
//   $BF:BB4B  20 C5 BE     JSR $BEC5
//   $BF:BB4E  A4 84        LDY $84
//   $BF:BB50  B9 99 16     LDA $1699,Y
//   $BF:BB53  29 7F FF     AND #$FF7F
//   $BF:BB56  99 99 16     STA $1699,Y
//   $BF:BB59  A6 82        LDX $82
//   $BF:BB5B  A9 2F 00     LDA #$002F
//   $BF:BB5E  9D 29 10     STA $1029,X
//   $BF:BB61  A9 00 08     LDA #$0800
//   $BF:BB64  9D F1 0E     STA $0EF1,X
//   $BF:BB67  A9 52 00     LDA #$0052
//   $BF:BB6A  22 A4 80 BE  JSL $BE:80A4
//   $BF:BB6E  A6 82        LDX $82
//   $BF:BB70  A9 00 02     LDA #$0200
//   $BF:BB73  9D 39 11     STA $1139,X
//   $BF:BB76  A9 01 00     LDA #$0001
//   $BF:BB79  9D 31 16     STA $1631,X
//   $BF:BB7C  AD 79 05     LDA $0579
//   $BF:BB7F  29 01 00     AND #$0001
//   $BF:BB82  D0 01        BNE $BB85
//   $BF:BB84  60           RTS
//   $BF:BB85  A5 82        LDA $82
//   $BF:BB87  49 06 00     EOR #$0006
//   $BF:BB8A  85 82        STA $82
//   $BF:BB8C  AA           TAX
//   $BF:BB8D  3A           DEC A
//   $BF:BB8E  3A           DEC A
//   $BF:BB8F  85 84        STA $84
//   $BF:BB91  A9 01 00     LDA #$0001
//   $BF:BB94  9D 31 16     STA $1631,X
//   $BF:BB97  A9 02 00     LDA #$0002
//   $BF:BB9A  9D 29 10     STA $1029,X
//   $BF:BB9D  A9 07 00     LDA #$0007
//   $BF:BBA0  22 A4 80 BE  JSL $BE:80A4
//   $BF:BBA4  22 72 B8 BC  JSL $BC:B872
//   $BF:BBA8  AD 13 18     LDA $1813
//   $BF:BBAB  8D 11 18     STA $1811
//   $BF:BBAE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBB0F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBB0F_M0X0", 0xBFBB0F);

    KIT_BLOCK(0xBFBB0F, kit_cycles(kW16, kW16, {0xBD, 0xA8, 0x8A, 0x99, 0x84, 0x98, 0x38, 0xE9, 0x8D, 0xAE, 0xAC, 0xA9, 0x9D, 0xB9, 0x09, 0x99, 0xB9, 0x09, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBB0F, 0x1375))); // $BF:BB0F  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:BB12  TAY
    kit_txa16<kNoFlags>(cpu);                                            // $BF:BB13  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $BF:BB14  STA $13E9,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBB0F, 0x82), cpu->y);                // $BF:BB17  STY $82
    kit_tya16<kNoFlags>(cpu);                                            // $BF:BB19  TYA
    kit_sec(cpu);                                                        // $BF:BB1A  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0002);                             // $BF:BB1B  SBC #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x0084), cpu->a);                         // $BF:BB1E  STA $0084
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0082)));       // $BF:BB21  LDX $0082
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0084)));       // $BF:BB24  LDY $0084
    kit_lda16<kNoFlags>(cpu, 0x00C1);                                    // $BF:BB27  LDA #$00C1
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:BB2A  STA $11A1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBB0F, 0x1699))); // $BF:BB2D  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0003);                                    // $BF:BB30  ORA #$0003
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:BB33  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBB0F, 0x16CD))); // $BF:BB36  LDA $16CD,Y
    kit_ora16<kNoFlags>(cpu, 0x0001);                                    // $BF:BB39  ORA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x16CD), cpu->a);                       // $BF:BB3C  STA $16CD,Y
    kit_lda16<kNoFlags>(cpu, 0xFFB8);                                    // $BF:BB3F  LDA #$FFB8
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F9), cpu->a);                       // $BF:BB42  STA $16F9,Y
    kit_lda16(cpu, 0x0000);                                              // $BF:BB45  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:BB48  STA $16E5,Y
    KIT_JSR(lbl::CODE_BFBEC5, 0xBFBB4B);                                 // $BF:BB4B  JSR $BEC5

    KIT_BLOCK(0xBFBB4E, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x99, 0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBB4E, 0x84))); // $BF:BB4E  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBB4E, 0x1699))); // $BF:BB50  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFF7F);                                    // $BF:BB53  AND #$FF7F
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:BB56  STA $1699,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBB4E, 0x82))); // $BF:BB59  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x002F);                                    // $BF:BB5B  LDA #$002F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BB5E  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $BF:BB61  LDA #$0800
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:BB64  STA $0EF1,X
    kit_lda16(cpu, 0x0052);                                              // $BF:BB67  LDA #$0052
    KIT_JSL(lbl::Player_SetAnimation, 0xBFBB6A);                         // $BF:BB6A  JSL $BE:80A4

    KIT_BLOCK(0xBFBB6E, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0xAD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBB6E, 0x82))); // $BF:BB6E  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $BF:BB70  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:BB73  STA $1139,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:BB76  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:BB79  STA $1631,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:BB7C  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $BF:BB7F  AND #$0001
    if (kit_branch(cpu, 0xBFBB6E, !cpu->flag_z)) goto block_BB85;        // $BF:BB82  BNE $BB85

    KIT_BLOCK(0xBFBB84, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBB84);                                                   // $BF:BB84  RTS

block_BB85:
    KIT_BLOCK(0xBFBB85, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xAA, 0x3A, 0x3A, 0x85, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBB85, 0x82))); // $BF:BB85  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:BB87  EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBB85, 0x82), cpu->a);                // $BF:BB8A  STA $82
    kit_tax16<kNoFlags>(cpu);                                            // $BF:BB8C  TAX
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:BB8D  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:BB8E  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBB85, 0x84), cpu->a);                // $BF:BB8F  STA $84
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:BB91  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:BB94  STA $1631,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:BB97  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BB9A  STA $1029,X
    kit_lda16(cpu, 0x0007);                                              // $BF:BB9D  LDA #$0007
    KIT_JSL(lbl::Player_SetAnimation, 0xBFBBA0);                         // $BF:BBA0  JSL $BE:80A4

    KIT_BLOCK(0xBFBBA4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB872, 0xBFBBA4);                                 // $BF:BBA4  JSL $BC:B872

    KIT_BLOCK(0xBFBBA8, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));                 // $BF:BBA8  LDA $1813
    kit_wr16(cpu, kit_abs(cpu, 0x1811), cpu->a);                         // $BF:BBAB  STA $1811
    KIT_RTS(0xBFBBAE);                                                   // $BF:BBAE  RTS
}
