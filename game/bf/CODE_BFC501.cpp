// Follow-trail placement: puts the partner (dp $82 slot, dp $84 HeroIndex)
// on the point under the read index ($1811 AND $3F), keeping its previous
// position in $0FC1/$0FF5, copies the point's animation into $1921 and its
// flag word into the partner's $16CD, and leaves in dp $76 the distance d
// from the partner to the newest point ((write index - 2) AND $3F). When d
// is not 0 CODE_BF8C8E updates the facing bit 4 of $1917. The read index
// never moves here.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: $BF:C508 $BF:C530 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:C522 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:C542 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:C546 BRA, not JMP (shortest)
// stated at: $BF:C546 BRA $C54B
// stated at: $BF:C546 block
// stated at: $BF:C548 block
// stated at: $BF:C548 JSR CODE_BF8C8E
// stated at: $BF:C54B RTS
// stated at: $BF:C54B block
//
// precision: reconstructed
//
//   $BF:C501  AD 11 18     LDA $1811
//   $BF:C504  29 3F 00     AND #$003F
//   $BF:C507  A8           TAY
//   $BF:C508  A6 82        LDX $82
//   $BF:C50A  BD 19 0B     LDA $0B19,X
//   $BF:C50D  9D C1 0F     STA $0FC1,X
//   $BF:C510  BD C1 0B     LDA $0BC1,X
//   $BF:C513  9D F5 0F     STA $0FF5,X
//   $BF:C516  B9 15 18     LDA $1815,Y
//   $BF:C519  9D 19 0B     STA $0B19,X
//   $BF:C51C  B9 55 18     LDA $1855,Y
//   $BF:C51F  9D C1 0B     STA $0BC1,X
//   $BF:C522  A6 84        LDX $84
//   $BF:C524  B9 D5 18     LDA $18D5,Y
//   $BF:C527  8D 21 19     STA $1921
//   $BF:C52A  B9 95 18     LDA $1895,Y
//   $BF:C52D  9D CD 16     STA $16CD,X
//   $BF:C530  A6 82        LDX $82
//   $BF:C532  AD 13 18     LDA $1813
//   $BF:C535  3A           DEC A
//   $BF:C536  3A           DEC A
//   $BF:C537  29 3F 00     AND #$003F
//   $BF:C53A  A8           TAY
//   $BF:C53B  B9 15 18     LDA $1815,Y
//   $BF:C53E  38           SEC
//   $BF:C53F  FD 19 0B     SBC $0B19,X
//   $BF:C542  85 76        STA $76
//   $BF:C544  D0 02        BNE $C548
//   $BF:C546  80 03        BRA $C54B
//   $BF:C548  20 8E 8C     JSR $8C8E
//   $BF:C54B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC501_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC501_M0X0", 0xBFC501);

    KIT_BLOCK(0xBFC501, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xA8, 0xA6, 0xBD, 0x9D, 0xBD, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xA6, 0xB9, 0x8D, 0xB9, 0x9D, 0xA6, 0xAD, 0x3A, 0x3A, 0x29, 0xA8, 0xB9, 0x38, 0xFD, 0x85, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));       // $BF:C501  LDA $1811
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:C504  AND #$003F
    kit_tay16<kNoFlags>(cpu);                                            // $BF:C507  TAY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC501, 0x82))); // $BF:C508  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC501, 0x0B19))); // $BF:C50A  LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $BF:C50D  STA $0FC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC501, 0x0BC1))); // $BF:C510  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $BF:C513  STA $0FF5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC501, 0x1815))); // $BF:C516  LDA $1815,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:C519  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC501, 0x1855))); // $BF:C51C  LDA $1855,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:C51F  STA $0BC1,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC501, 0x84))); // $BF:C522  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC501, 0x18D5))); // $BF:C524  LDA $18D5,Y
    kit_wr16(cpu, kit_abs(cpu, 0x1921), cpu->a);                         // $BF:C527  STA $1921
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC501, 0x1895))); // $BF:C52A  LDA $1895,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x16CD), cpu->a);                       // $BF:C52D  STA $16CD,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC501, 0x82))); // $BF:C530  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BF:C532  LDA $1813
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:C535  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:C536  DEC A
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:C537  AND #$003F
    kit_tay16<kNoFlags>(cpu);                                            // $BF:C53A  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC501, 0x1815))); // $BF:C53B  LDA $1815,Y
    kit_sec(cpu);                                                        // $BF:C53E  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC501, 0x0B19)));  // $BF:C53F  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC501, 0x76), cpu->a);                // $BF:C542  STA $76
    if (kit_branch(cpu, 0xBFC501, !cpu->flag_z)) goto block_C548;        // $BF:C544  BNE $C548

    KIT_BLOCK(0xBFC546, kit_cycles(kW16, kW16, {0x80}));
    goto block_C54B;                                                     // $BF:C546  BRA $C54B

block_C548:
    KIT_BLOCK(0xBFC548, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8C8E, 0xBFC548);                                 // $BF:C548  JSR $8C8E

block_C54B:
    KIT_BLOCK(0xBFC54B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC54B);                                                   // $BF:C54B  RTS
}
