// Mount check of a falling hero: moving down (bit 15 of $0EF1) and off the
// ground (bit 0 of $12A5 clear), the hero's box from hitbox record 1
// (CODE_BBA4C8) and the overlap search with class mask $08 (CODE_BBA58D).
// A sprite found in slot 6 or above becomes the mount: its slot in
// $0512,HeroIndex and its type in $0516. A minecart (type $51) clears
// $0512, $0516 and $0518 instead (carry clear). Otherwise the mount gets
// event 8 in $1595 and the hero's slot in $1375; the hero state $14, its
// vertical speed 0, class $C3; the mount's $13E9 and $145D cleared, the
// display words $0B8D $DC (hero) and $E4 (mount), the hero on the mount's
// x and y; the palettes (mask $0E00) exchanged through DP $76 into the
// mount's $0E55 and the hero's $0C69, bit 14 of the mount's $1271 set; the
// animation $32 + type - 9 (CODE_BE8092); carry set. Carry clear and
// nothing written when no mount is taken.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8948)
// fixes the length, which these forms fill exactly (the clears of the
// Y-indexed words go through A, STZ having no Y-indexed form).
//
// free bytes: $BF:888E $BF:88DB $BF:88E0 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:88AD $BF:88F1 $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:88B4 $BF:88C5 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:8917 $BF:8931 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:891C-$8924 $BF:8933-$893B the palette exchanges as EOR, AND #$0E00, EOR, where the
// steps name AND NOT M and OR: the AND, ORA forms need a scratch word each and would run past the
// next label that the forms here fill exactly (stated)
//
// stated at: $BF:88C5 block
//
// precision: reconstructed
//
//   $BF:888E  A6 82        LDX $82
//   $BF:8890  BD F1 0E     LDA $0EF1,X
//   $BF:8893  10 3E        BPL $88D3
//   $BF:8895  BD A5 12     LDA $12A5,X
//   $BF:8898  29 01 00     AND #$0001
//   $BF:889B  D0 36        BNE $88D3
//   $BF:889D  A9 01 00     LDA #$0001
//   $BF:88A0  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:88A4  A9 08 00     LDA #$0008
//   $BF:88A7  22 8D A5 BB  JSL $BB:A58D
//   $BF:88AB  90 26        BCC $88D3
//   $BF:88AD  A5 88        LDA $88
//   $BF:88AF  C9 06 00     CMP #$0006
//   $BF:88B2  30 1F        BMI $88D3
//   $BF:88B4  A4 84        LDY $84
//   $BF:88B6  99 12 05     STA $0512,Y
//   $BF:88B9  AA           TAX
//   $BF:88BA  BD 45 0D     LDA $0D45,X
//   $BF:88BD  8D 16 05     STA $0516
//   $BF:88C0  C9 51 00     CMP #$0051
//   $BF:88C3  D0 10        BNE $88D5
//   $BF:88C5  A4 84        LDY $84
//   $BF:88C7  A9 00 00     LDA #$0000
//   $BF:88CA  99 12 05     STA $0512,Y
//   $BF:88CD  9C 16 05     STZ $0516
//   $BF:88D0  9C 18 05     STZ $0518
//   $BF:88D3  18           CLC
//   $BF:88D4  60           RTS
//   $BF:88D5  A9 08 00     LDA #$0008
//   $BF:88D8  9D 95 15     STA $1595,X
//   $BF:88DB  A5 82        LDA $82
//   $BF:88DD  9D 75 13     STA $1375,X
//   $BF:88E0  A6 82        LDX $82
//   $BF:88E2  A9 14 00     LDA #$0014
//   $BF:88E5  9D 29 10     STA $1029,X
//   $BF:88E8  9E F1 0E     STZ $0EF1,X
//   $BF:88EB  A9 C3 00     LDA #$00C3
//   $BF:88EE  9D A1 11     STA $11A1,X
//   $BF:88F1  A4 88        LDY $88
//   $BF:88F3  A9 00 00     LDA #$0000
//   $BF:88F6  99 E9 13     STA $13E9,Y
//   $BF:88F9  99 5D 14     STA $145D,Y
//   $BF:88FC  A9 DC 00     LDA #$00DC
//   $BF:88FF  9D 8D 0B     STA $0B8D,X
//   $BF:8902  A9 E4 00     LDA #$00E4
//   $BF:8905  99 8D 0B     STA $0B8D,Y
//   $BF:8908  B9 19 0B     LDA $0B19,Y
//   $BF:890B  9D 19 0B     STA $0B19,X
//   $BF:890E  B9 C1 0B     LDA $0BC1,Y
//   $BF:8911  9D C1 0B     STA $0BC1,X
//   $BF:8914  B9 69 0C     LDA $0C69,Y
//   $BF:8917  85 76        STA $76
//   $BF:8919  BD 69 0C     LDA $0C69,X
//   $BF:891C  59 69 0C     EOR $0C69,Y
//   $BF:891F  29 00 0E     AND #$0E00
//   $BF:8922  59 69 0C     EOR $0C69,Y
//   $BF:8925  99 55 0E     STA $0E55,Y
//   $BF:8928  B9 71 12     LDA $1271,Y
//   $BF:892B  09 00 40     ORA #$4000
//   $BF:892E  99 71 12     STA $1271,Y
//   $BF:8931  A5 76        LDA $76
//   $BF:8933  5D 69 0C     EOR $0C69,X
//   $BF:8936  29 00 0E     AND #$0E00
//   $BF:8939  5D 69 0C     EOR $0C69,X
//   $BF:893C  9D 69 0C     STA $0C69,X
//   $BF:893F  A9 32 00     LDA #$0032
//   $BF:8942  22 92 80 BE  JSL $BE:8092
//   $BF:8946  38           SEC
//   $BF:8947  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF888E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF888E_M0X0", 0xBF888E);

    KIT_BLOCK(0xBF888E, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF888E, 0x82))); // $BF:888E  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF888E, 0x0EF1)));  // $BF:8890  LDA $0EF1,X
    if (kit_branch(cpu, 0xBF888E, !cpu->flag_n)) goto block_88D3;        // $BF:8893  BPL $88D3

    KIT_BLOCK(0xBF8895, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8895, 0x12A5))); // $BF:8895  LDA $12A5,X
    kit_and16(cpu, 0x0001);                                              // $BF:8898  AND #$0001
    if (kit_branch(cpu, 0xBF8895, !cpu->flag_z)) goto block_88D3;        // $BF:889B  BNE $88D3

    KIT_BLOCK(0xBF889D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BF:889D  LDA #$0001
    KIT_JSL(lbl::CODE_BBA4C8, 0xBF88A0);                                 // $BF:88A0  JSL $BB:A4C8

    KIT_BLOCK(0xBF88A4, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0008);                                              // $BF:88A4  LDA #$0008
    KIT_JSL(lbl::CODE_BBA58D, 0xBF88A7);                                 // $BF:88A7  JSL $BB:A58D

    KIT_BLOCK(0xBF88AB, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF88AB, !cpu->flag_c)) goto block_88D3;        // $BF:88AB  BCC $88D3

    KIT_BLOCK(0xBF88AD, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF88AD, 0x88))); // $BF:88AD  LDA $88
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0006);                             // $BF:88AF  CMP #$0006
    if (kit_branch(cpu, 0xBF88AD, cpu->flag_n)) goto block_88D3;         // $BF:88B2  BMI $88D3

    KIT_BLOCK(0xBF88B4, kit_cycles(kW16, kW16, {0xA4, 0x99, 0xAA, 0xBD, 0x8D, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF88B4, 0x84))); // $BF:88B4  LDY $84
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                       // $BF:88B6  STA $0512,Y
    kit_tax16<kNoFlags>(cpu);                                            // $BF:88B9  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF88B4, 0x0D45))); // $BF:88BA  LDA $0D45,X
    kit_wr16(cpu, kit_abs(cpu, 0x0516), cpu->a);                         // $BF:88BD  STA $0516
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0051);                             // $BF:88C0  CMP #$0051
    if (kit_branch(cpu, 0xBF88B4, !cpu->flag_z)) goto block_88D5;        // $BF:88C3  BNE $88D5

    KIT_BLOCK(0xBF88C5, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0x9C, 0x9C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF88C5, 0x84))); // $BF:88C5  LDY $84
    kit_lda16(cpu, 0x0000);                                              // $BF:88C7  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                       // $BF:88CA  STA $0512,Y
    kit_wr16(cpu, kit_abs(cpu, 0x0516), 0);                              // $BF:88CD  STZ $0516
    kit_wr16(cpu, kit_abs(cpu, 0x0518), 0);                              // $BF:88D0  STZ $0518

block_88D3:
    KIT_BLOCK(0xBF88D3, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:88D3  CLC
    KIT_RTS(0xBF88D4);                                                   // $BF:88D4  RTS

block_88D5:
    KIT_BLOCK(0xBF88D5, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA5, 0x9D, 0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA4, 0xA9, 0x99, 0x99, 0xA9, 0x9D, 0xA9, 0x99, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x85, 0xBD, 0x59, 0x29, 0x59, 0x99, 0xB9, 0x09, 0x99, 0xA5, 0x5D, 0x29, 0x5D, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BF:88D5  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:88D8  STA $1595,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF88D5, 0x82))); // $BF:88DB  LDA $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:88DD  STA $1375,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF88D5, 0x82))); // $BF:88E0  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0014);                                    // $BF:88E2  LDA #$0014
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:88E5  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:88E8  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00C3);                                    // $BF:88EB  LDA #$00C3
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:88EE  STA $11A1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF88D5, 0x88))); // $BF:88F1  LDY $88
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:88F3  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $BF:88F6  STA $13E9,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:88F9  STA $145D,Y
    kit_lda16<kNoFlags>(cpu, 0x00DC);                                    // $BF:88FC  LDA #$00DC
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:88FF  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, 0x00E4);                                    // $BF:8902  LDA #$00E4
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $BF:8905  STA $0B8D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF88D5, 0x0B19))); // $BF:8908  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:890B  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF88D5, 0x0BC1))); // $BF:890E  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:8911  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF88D5, 0x0C69))); // $BF:8914  LDA $0C69,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF88D5, 0x76), cpu->a);                // $BF:8917  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF88D5, 0x0C69))); // $BF:8919  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF88D5, 0x0C69))); // $BF:891C  EOR $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $BF:891F  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF88D5, 0x0C69))); // $BF:8922  EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E55), cpu->a);                       // $BF:8925  STA $0E55,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF88D5, 0x1271))); // $BF:8928  LDA $1271,Y
    kit_ora16<kNoFlags>(cpu, 0x4000);                                    // $BF:892B  ORA #$4000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:892E  STA $1271,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF88D5, 0x76))); // $BF:8931  LDA $76
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF88D5, 0x0C69))); // $BF:8933  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $BF:8936  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF88D5, 0x0C69))); // $BF:8939  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:893C  STA $0C69,X
    kit_lda16(cpu, 0x0032);                                              // $BF:893F  LDA #$0032
    KIT_JSL(lbl::CODE_BE8092, 0xBF8942);                                 // $BF:8942  JSL $BE:8092

    KIT_BLOCK(0xBF8946, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:8946  SEC
    KIT_RTS(0xBF8947);                                                   // $BF:8947  RTS
}
