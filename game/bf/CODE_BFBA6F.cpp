// Directional jump-off (B button). With Left or Right held and B newly
// pressed the hero jumps: vertical speed $0700, $1699 bits 0, 1 and 9 set,
// bit 4 (CODE_BFBEC5) and bit 7 cleared, $16CD bit 0 set, gravity $16F9 =
// $FFB8 for both heroes, $16E5 = 0, $11A1 = $00C1, state 1, animation $52,
// then faces the held side (Right wins when both are held). Without a fresh
// press nothing happens. With neither side held: nothing while Up or Down is
// held, else CODE_BFB3C4 sets the vertical speed target.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:BA6F $BF:BA7E $BF:BAD3 $7E direct page, not absolute $007E (shortest)
// free bytes: $BF:BA76 $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:BA88 $BF:BAC4 $BF:BAE0 $BF:BAEC $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BA90 $BF:BAB9 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:BA6F block
// stated at: $BF:BA76 block
// stated at: $BF:BA7D block
// stated at: $BF:BA7D RTS
// stated at: $BF:BA7E block
// stated at: $BF:BA85 block
// stated at: $BF:BA88 block
// stated at: $BF:BAB6 JSR CODE_BFBEC5
// stated at: $BF:BAB9 block
// stated at: $BF:BACF JSL Player_SetAnimation
// stated at: $BF:BAD3 block
// stated at: $BF:BADA block
// stated at: $BF:BADA RTS
// stated at: $BF:BADB block
// stated at: $BF:BAE0 block
// stated at: $BF:BAEB RTS
// stated at: $BF:BAEC block
// stated at: $BF:BAF7 RTS
//
// precision: reconstructed
//
//   $BF:BA6F  A5 7E        LDA $7E
//   $BF:BA71  29 00 03     AND #$0300
//   $BF:BA74  F0 08        BEQ $BA7E
//   $BF:BA76  A5 80        LDA $80
//   $BF:BA78  29 00 80     AND #$8000
//   $BF:BA7B  D0 0B        BNE $BA88
//   $BF:BA7D  60           RTS
//   $BF:BA7E  A5 7E        LDA $7E
//   $BF:BA80  29 00 0C     AND #$0C00
//   $BF:BA83  D0 F8        BNE $BA7D
//   $BF:BA85  4C C4 B3     JMP $B3C4
//   $BF:BA88  A6 82        LDX $82
//   $BF:BA8A  A9 00 07     LDA #$0700
//   $BF:BA8D  9D F1 0E     STA $0EF1,X
//   $BF:BA90  A4 84        LDY $84
//   $BF:BA92  B9 99 16     LDA $1699,Y
//   $BF:BA95  09 03 02     ORA #$0203
//   $BF:BA98  99 99 16     STA $1699,Y
//   $BF:BA9B  B9 CD 16     LDA $16CD,Y
//   $BF:BA9E  09 01 00     ORA #$0001
//   $BF:BAA1  99 CD 16     STA $16CD,Y
//   $BF:BAA4  A9 B8 FF     LDA #$FFB8
//   $BF:BAA7  99 F9 16     STA $16F9,Y
//   $BF:BAAA  A9 00 00     LDA #$0000
//   $BF:BAAD  99 E5 16     STA $16E5,Y
//   $BF:BAB0  A9 C1 00     LDA #$00C1
//   $BF:BAB3  9D A1 11     STA $11A1,X
//   $BF:BAB6  20 C5 BE     JSR $BEC5
//   $BF:BAB9  A4 84        LDY $84
//   $BF:BABB  B9 99 16     LDA $1699,Y
//   $BF:BABE  29 7F FF     AND #$FF7F
//   $BF:BAC1  99 99 16     STA $1699,Y
//   $BF:BAC4  A6 82        LDX $82
//   $BF:BAC6  A9 01 00     LDA #$0001
//   $BF:BAC9  9D 29 10     STA $1029,X
//   $BF:BACC  A9 52 00     LDA #$0052
//   $BF:BACF  22 A4 80 BE  JSL $BE:80A4
//   $BF:BAD3  A5 7E        LDA $7E
//   $BF:BAD5  29 00 03     AND #$0300
//   $BF:BAD8  D0 01        BNE $BADB
//   $BF:BADA  60           RTS
//   $BF:BADB  29 00 01     AND #$0100
//   $BF:BADE  F0 0C        BEQ $BAEC
//   $BF:BAE0  A6 82        LDX $82
//   $BF:BAE2  BD 69 0C     LDA $0C69,X
//   $BF:BAE5  29 FF BF     AND #$BFFF
//   $BF:BAE8  9D 69 0C     STA $0C69,X
//   $BF:BAEB  60           RTS
//   $BF:BAEC  A6 82        LDX $82
//   $BF:BAEE  BD 69 0C     LDA $0C69,X
//   $BF:BAF1  09 00 40     ORA #$4000
//   $BF:BAF4  9D 69 0C     STA $0C69,X
//   $BF:BAF7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBA6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBA6F_M0X0", 0xBFBA6F);

    KIT_BLOCK(0xBFBA6F, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBA6F, 0x7E))); // $BF:BA6F  LDA $7E
    kit_and16<kFlagZ>(cpu, 0x0300);                                      // $BF:BA71  AND #$0300
    if (kit_branch(cpu, 0xBFBA6F, cpu->flag_z)) goto block_BA7E;         // $BF:BA74  BEQ $BA7E

    KIT_BLOCK(0xBFBA76, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBA76, 0x80))); // $BF:BA76  LDA $80
    kit_and16(cpu, 0x8000);                                              // $BF:BA78  AND #$8000
    if (kit_branch(cpu, 0xBFBA76, !cpu->flag_z)) goto block_BA88;        // $BF:BA7B  BNE $BA88

block_BA7D:
    KIT_BLOCK(0xBFBA7D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBA7D);                                                   // $BF:BA7D  RTS

block_BA7E:
    KIT_BLOCK(0xBFBA7E, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBA7E, 0x7E))); // $BF:BA7E  LDA $7E
    kit_and16(cpu, 0x0C00);                                              // $BF:BA80  AND #$0C00
    if (kit_branch(cpu, 0xBFBA7E, !cpu->flag_z)) goto block_BA7D;        // $BF:BA83  BNE $BA7D

    KIT_BLOCK(0xBFBA85, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFB3C4, 0xBFBA85);                                 // $BF:BA85  JMP $B3C4

block_BA88:
    KIT_BLOCK(0xBFBA88, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA4, 0xB9, 0x09, 0x99, 0xB9, 0x09, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBA88, 0x82))); // $BF:BA88  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0700);                                    // $BF:BA8A  LDA #$0700
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:BA8D  STA $0EF1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBA88, 0x84))); // $BF:BA90  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBA88, 0x1699))); // $BF:BA92  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0203);                                    // $BF:BA95  ORA #$0203
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:BA98  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBA88, 0x16CD))); // $BF:BA9B  LDA $16CD,Y
    kit_ora16<kNoFlags>(cpu, 0x0001);                                    // $BF:BA9E  ORA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x16CD), cpu->a);                       // $BF:BAA1  STA $16CD,Y
    kit_lda16<kNoFlags>(cpu, 0xFFB8);                                    // $BF:BAA4  LDA #$FFB8
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F9), cpu->a);                       // $BF:BAA7  STA $16F9,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:BAAA  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:BAAD  STA $16E5,Y
    kit_lda16(cpu, 0x00C1);                                              // $BF:BAB0  LDA #$00C1
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:BAB3  STA $11A1,X
    KIT_JSR(lbl::CODE_BFBEC5, 0xBFBAB6);                                 // $BF:BAB6  JSR $BEC5

    KIT_BLOCK(0xBFBAB9, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x99, 0xA6, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBAB9, 0x84))); // $BF:BAB9  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBAB9, 0x1699))); // $BF:BABB  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFF7F);                                    // $BF:BABE  AND #$FF7F
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:BAC1  STA $1699,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBAB9, 0x82))); // $BF:BAC4  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:BAC6  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BAC9  STA $1029,X
    kit_lda16(cpu, 0x0052);                                              // $BF:BACC  LDA #$0052
    KIT_JSL(lbl::Player_SetAnimation, 0xBFBACF);                         // $BF:BACF  JSL $BE:80A4

    KIT_BLOCK(0xBFBAD3, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBAD3, 0x7E))); // $BF:BAD3  LDA $7E
    kit_and16(cpu, 0x0300);                                              // $BF:BAD5  AND #$0300
    if (kit_branch(cpu, 0xBFBAD3, !cpu->flag_z)) goto block_BADB;        // $BF:BAD8  BNE $BADB

    KIT_BLOCK(0xBFBADA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBADA);                                                   // $BF:BADA  RTS

block_BADB:
    KIT_BLOCK(0xBFBADB, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16<kFlagZ>(cpu, 0x0100);                                      // $BF:BADB  AND #$0100
    if (kit_branch(cpu, 0xBFBADB, cpu->flag_z)) goto block_BAEC;         // $BF:BADE  BEQ $BAEC

    KIT_BLOCK(0xBFBAE0, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBAE0, 0x82))); // $BF:BAE0  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBAE0, 0x0C69))); // $BF:BAE2  LDA $0C69,X
    kit_and16(cpu, 0xBFFF);                                              // $BF:BAE5  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:BAE8  STA $0C69,X
    KIT_RTS(0xBFBAEB);                                                   // $BF:BAEB  RTS

block_BAEC:
    KIT_BLOCK(0xBFBAEC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x09, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBAEC, 0x82))); // $BF:BAEC  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBAEC, 0x0C69))); // $BF:BAEE  LDA $0C69,X
    kit_ora16(cpu, 0x4000);                                              // $BF:BAF1  ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:BAF4  STA $0C69,X
    KIT_RTS(0xBFBAF7);                                                   // $BF:BAF7  RTS
}
