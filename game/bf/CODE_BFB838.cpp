// Dismount on the A button: does nothing while bit 10 of LevelFlags ($1E15)
// is set or without a new A press (dp $80 bit 7). A hero that rides nothing
// hands the press to the hero switch CODE_BFBF8E. Otherwise the ride ends
// ($0512 of the hero, $0516 and $0518 cleared), the ridden sprite gets event
// 8, the hero's x and y, and the two exchange exactly the palette bits 9-11
// of their attribute words $0C69; display words $0B8D = $E4 (hero) and $D0.
// The hero leaves upward: speed $0600, state 0, animation 8; in scene mode
// 3 speed $0400, vertical target 0, collision class $C1, state $2B and
// animation $65.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B841 $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:B849 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:B866 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B86B $BF:B888 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:B8A2 $32 direct page, not absolute $0032 (shortest)
// stated at: $BF:B838 block
// stated at: $BF:B840 block
// stated at: $BF:B841 block
// stated at: $BF:B848 block
// stated at: $BF:B849 block
// stated at: $BF:B850 block
// stated at: $BF:B850 JMP
// stated at: $BF:B853 block
// stated at: $BF:B8A9 block
// stated at: $BF:B8B8 JSL Player_SetAnimation
// stated at: $BF:B8BC block
// stated at: $BF:B8BD block
// stated at: $BF:B8D8 JSL Player_SetAnimation
// stated at: $BF:B8DC block
//
// precision: reconstructed
//
//   $BF:B838  AD 15 1E     LDA $1E15
//   $BF:B83B  29 00 04     AND #$0400
//   $BF:B83E  F0 01        BEQ $B841
//   $BF:B840  60           RTS
//   $BF:B841  A5 80        LDA $80
//   $BF:B843  29 80 00     AND #$0080
//   $BF:B846  D0 01        BNE $B849
//   $BF:B848  60           RTS
//   $BF:B849  A4 84        LDY $84
//   $BF:B84B  B9 12 05     LDA $0512,Y
//   $BF:B84E  D0 03        BNE $B853
//   $BF:B850  4C 8E BF     JMP $BF8E
//   $BF:B853  AA           TAX
//   $BF:B854  A9 00 00     LDA #$0000
//   $BF:B857  99 12 05     STA $0512,Y
//   $BF:B85A  9C 16 05     STZ $0516
//   $BF:B85D  9C 18 05     STZ $0518
//   $BF:B860  A9 08 00     LDA #$0008
//   $BF:B863  9D 95 15     STA $1595,X
//   $BF:B866  A4 82        LDY $82
//   $BF:B868  B9 69 0C     LDA $0C69,Y
//   $BF:B86B  85 76        STA $76
//   $BF:B86D  BD 69 0C     LDA $0C69,X
//   $BF:B870  59 69 0C     EOR $0C69,Y
//   $BF:B873  29 00 0E     AND #$0E00
//   $BF:B876  59 69 0C     EOR $0C69,Y
//   $BF:B879  99 69 0C     STA $0C69,Y
//   $BF:B87C  B9 19 0B     LDA $0B19,Y
//   $BF:B87F  9D 19 0B     STA $0B19,X
//   $BF:B882  B9 C1 0B     LDA $0BC1,Y
//   $BF:B885  9D C1 0B     STA $0BC1,X
//   $BF:B888  A5 76        LDA $76
//   $BF:B88A  5D 69 0C     EOR $0C69,X
//   $BF:B88D  29 00 0E     AND #$0E00
//   $BF:B890  5D 69 0C     EOR $0C69,X
//   $BF:B893  9D 69 0C     STA $0C69,X
//   $BF:B896  A9 E4 00     LDA #$00E4
//   $BF:B899  99 8D 0B     STA $0B8D,Y
//   $BF:B89C  A9 D0 00     LDA #$00D0
//   $BF:B89F  9D 8D 0B     STA $0B8D,X
//   $BF:B8A2  A5 32        LDA $32
//   $BF:B8A4  C9 03 00     CMP #$0003
//   $BF:B8A7  F0 14        BEQ $B8BD
//   $BF:B8A9  A9 00 06     LDA #$0600
//   $BF:B8AC  99 F1 0E     STA $0EF1,Y
//   $BF:B8AF  A9 00 00     LDA #$0000
//   $BF:B8B2  99 29 10     STA $1029,Y
//   $BF:B8B5  A9 08 00     LDA #$0008
//   $BF:B8B8  22 A4 80 BE  JSL $BE:80A4
//   $BF:B8BC  60           RTS
//   $BF:B8BD  A9 00 04     LDA #$0400
//   $BF:B8C0  99 F1 0E     STA $0EF1,Y
//   $BF:B8C3  A9 00 00     LDA #$0000
//   $BF:B8C6  99 8D 0F     STA $0F8D,Y
//   $BF:B8C9  A9 C1 00     LDA #$00C1
//   $BF:B8CC  99 A1 11     STA $11A1,Y
//   $BF:B8CF  A9 2B 00     LDA #$002B
//   $BF:B8D2  99 29 10     STA $1029,Y
//   $BF:B8D5  A9 65 00     LDA #$0065
//   $BF:B8D8  22 A4 80 BE  JSL $BE:80A4
//   $BF:B8DC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB838_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB838_M0X0", 0xBFB838);

    KIT_BLOCK(0xBFB838, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:B838  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $BF:B83B  AND #$0400
    if (kit_branch(cpu, 0xBFB838, cpu->flag_z)) goto block_B841;         // $BF:B83E  BEQ $B841

    KIT_BLOCK(0xBFB840, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB840);                                                   // $BF:B840  RTS

block_B841:
    KIT_BLOCK(0xBFB841, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB841, 0x80))); // $BF:B841  LDA $80
    kit_and16(cpu, 0x0080);                                              // $BF:B843  AND #$0080
    if (kit_branch(cpu, 0xBFB841, !cpu->flag_z)) goto block_B849;        // $BF:B846  BNE $B849

    KIT_BLOCK(0xBFB848, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB848);                                                   // $BF:B848  RTS

block_B849:
    KIT_BLOCK(0xBFB849, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB849, 0x84))); // $BF:B849  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB849, 0x0512)));  // $BF:B84B  LDA $0512,Y
    if (kit_branch(cpu, 0xBFB849, !cpu->flag_z)) goto block_B853;        // $BF:B84E  BNE $B853

    KIT_BLOCK(0xBFB850, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFBF8E, 0xBFB850);                                 // $BF:B850  JMP $BF8E

block_B853:
    KIT_BLOCK(0xBFB853, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x99, 0x9C, 0x9C, 0xA9, 0x9D, 0xA4, 0xB9, 0x85, 0xBD, 0x59, 0x29, 0x59, 0x99, 0xB9, 0x9D, 0xB9, 0x9D, 0xA5, 0x5D, 0x29, 0x5D, 0x9D, 0xA9, 0x99, 0xA9, 0x9D, 0xA5, 0xC9, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:B853  TAX
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:B854  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                       // $BF:B857  STA $0512,Y
    kit_wr16(cpu, kit_abs(cpu, 0x0516), 0);                              // $BF:B85A  STZ $0516
    kit_wr16(cpu, kit_abs(cpu, 0x0518), 0);                              // $BF:B85D  STZ $0518
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BF:B860  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:B863  STA $1595,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB853, 0x82))); // $BF:B866  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB853, 0x0C69))); // $BF:B868  LDA $0C69,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB853, 0x76), cpu->a);                // $BF:B86B  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB853, 0x0C69))); // $BF:B86D  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB853, 0x0C69))); // $BF:B870  EOR $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $BF:B873  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB853, 0x0C69))); // $BF:B876  EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $BF:B879  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB853, 0x0B19))); // $BF:B87C  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:B87F  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB853, 0x0BC1))); // $BF:B882  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:B885  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB853, 0x76))); // $BF:B888  LDA $76
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB853, 0x0C69))); // $BF:B88A  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $BF:B88D  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB853, 0x0C69))); // $BF:B890  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:B893  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, 0x00E4);                                    // $BF:B896  LDA #$00E4
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $BF:B899  STA $0B8D,Y
    kit_lda16<kNoFlags>(cpu, 0x00D0);                                    // $BF:B89C  LDA #$00D0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:B89F  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB853, 0x32))); // $BF:B8A2  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $BF:B8A4  CMP #$0003
    if (kit_branch(cpu, 0xBFB853, cpu->flag_z)) goto block_B8BD;         // $BF:B8A7  BEQ $B8BD

    KIT_BLOCK(0xBFB8A9, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:B8A9  LDA #$0600
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:B8AC  STA $0EF1,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:B8AF  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:B8B2  STA $1029,Y
    kit_lda16(cpu, 0x0008);                                              // $BF:B8B5  LDA #$0008
    KIT_JSL(lbl::Player_SetAnimation, 0xBFB8B8);                         // $BF:B8B8  JSL $BE:80A4

    KIT_BLOCK(0xBFB8BC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB8BC);                                                   // $BF:B8BC  RTS

block_B8BD:
    KIT_BLOCK(0xBFB8BD, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $BF:B8BD  LDA #$0400
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:B8C0  STA $0EF1,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:B8C3  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F8D), cpu->a);                       // $BF:B8C6  STA $0F8D,Y
    kit_lda16<kNoFlags>(cpu, 0x00C1);                                    // $BF:B8C9  LDA #$00C1
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $BF:B8CC  STA $11A1,Y
    kit_lda16<kNoFlags>(cpu, 0x002B);                                    // $BF:B8CF  LDA #$002B
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:B8D2  STA $1029,Y
    kit_lda16(cpu, 0x0065);                                              // $BF:B8D5  LDA #$0065
    KIT_JSL(lbl::Player_SetAnimation, 0xBFB8D8);                         // $BF:B8D8  JSL $BE:80A4

    KIT_BLOCK(0xBFB8DC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB8DC);                                                   // $BF:B8DC  RTS
}
