// Hurt reaction of the reduced hit-event handler, for the current hero. A
// riding hero only loses its ride (CODE_BFA2A0, carry set). With the
// partner present (bit 0 of GameStateFlags) the hero drops out: X and Y
// speeds saved in $16C1/$16C5 + HeroIndex, state $3A, X speed, X target, Y
// speed and Y target 0, flip bit 14 of $0C69 cleared, SpritePassFlags 3,
// collision class 0, animation $0D; and the other hero (slot XOR 6) always
// takes over: state $0E, count $1375 = $24 (its class is left as it is),
// and CODE_BFC0D0 records each hero's position for the other. A lone hero
// is thrown: state $11, Y speed $0800, X speed and X target $00C8 with the
// flip bit, else $FF38, class 0, $0B8D = $E4 (CODE_BFA441), animation $10,
// SpritePassFlags 3. No held-sprite release, and bits 10 and 11 of
// GameStateFlags are not looked at.
//
// Bytes reconstructed from the routine's steps; the block addresses, the
// returns at $A3B3, $A40D and $A440 and the call sites ($A3AE, $A3F4,
// $A40A, $A430, $A436) fix every length. The byte at $A40E, between the
// return at $A40D and the block at $A40F, is reached by no step and left
// unlisted.
//
// gap: $BF:A40E between the return at $BF:A40D and the block at $BF:A40F, reached by no step
// free bytes: $BF:A3B4 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A3BE $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:A3AE JSR CODE_BFA2A0
// stated at: $BF:A3B3 RTS
// stated at: $BF:A440 RTS
//
// precision: reconstructed
//
//   $BF:A3AE  20 A0 A2     JSR $A2A0
//   $BF:A3B1  90 01        BCC $A3B4
//   $BF:A3B3  60           RTS
//   $BF:A3B4  A6 82        LDX $82
//   $BF:A3B6  AD 79 05     LDA $0579
//   $BF:A3B9  29 01 00     AND #$0001
//   $BF:A3BC  F0 51        BEQ $A40F
//   $BF:A3BE  A4 84        LDY $84
//   $BF:A3C0  BD 89 0E     LDA $0E89,X
//   $BF:A3C3  99 C1 16     STA $16C1,Y
//   $BF:A3C6  BD F1 0E     LDA $0EF1,X
//   $BF:A3C9  99 C5 16     STA $16C5,Y
//   $BF:A3CC  A9 3A 00     LDA #$003A
//   $BF:A3CF  9D 29 10     STA $1029,X
//   $BF:A3D2  9E 89 0E     STZ $0E89,X
//   $BF:A3D5  9E 25 0F     STZ $0F25,X
//   $BF:A3D8  9E F1 0E     STZ $0EF1,X
//   $BF:A3DB  9E 8D 0F     STZ $0F8D,X
//   $BF:A3DE  BD 69 0C     LDA $0C69,X
//   $BF:A3E1  29 FF BF     AND #$BFFF
//   $BF:A3E4  9D 69 0C     STA $0C69,X
//   $BF:A3E7  A9 03 00     LDA #$0003
//   $BF:A3EA  8D 29 19     STA $1929
//   $BF:A3ED  DA           PHX
//   $BF:A3EE  9E A1 11     STZ $11A1,X
//   $BF:A3F1  A9 0D 00     LDA #$000D
//   $BF:A3F4  22 A4 80 BE  JSL $BE:80A4
//   $BF:A3F8  FA           PLX
//   $BF:A3F9  8A           TXA
//   $BF:A3FA  49 06 00     EOR #$0006
//   $BF:A3FD  A8           TAY
//   $BF:A3FE  A9 0E 00     LDA #$000E
//   $BF:A401  99 29 10     STA $1029,Y
//   $BF:A404  A9 24 00     LDA #$0024
//   $BF:A407  99 75 13     STA $1375,Y
//   $BF:A40A  20 D0 C0     JSR $C0D0
//   $BF:A40D  60           RTS
//
//   $BF:A40F  A9 11 00     LDA #$0011
//   $BF:A412  9D 29 10     STA $1029,X
//   $BF:A415  A9 00 08     LDA #$0800
//   $BF:A418  9D F1 0E     STA $0EF1,X
//   $BF:A41B  A9 C8 00     LDA #$00C8
//   $BF:A41E  3C 69 0C     BIT $0C69,X
//   $BF:A421  70 04        BVS $A427
//   $BF:A423  49 FF FF     EOR #$FFFF
//   $BF:A426  1A           INC A
//   $BF:A427  9D 89 0E     STA $0E89,X
//   $BF:A42A  9D 25 0F     STA $0F25,X
//   $BF:A42D  9E A1 11     STZ $11A1,X
//   $BF:A430  20 41 A4     JSR $A441
//   $BF:A433  A9 10 00     LDA #$0010
//   $BF:A436  22 A4 80 BE  JSL $BE:80A4
//   $BF:A43A  A9 03 00     LDA #$0003
//   $BF:A43D  8D 29 19     STA $1929
//   $BF:A440  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA3AE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA3AE_M0X0", 0xBFA3AE);

    KIT_BLOCK(0xBFA3AE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA2A0, 0xBFA3AE);                                 // $BF:A3AE  JSR $A2A0

    KIT_BLOCK(0xBFA3B1, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFA3B1, !cpu->flag_c)) goto block_A3B4;        // $BF:A3B1  BCC $A3B4

    KIT_BLOCK(0xBFA3B3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA3B3);                                                   // $BF:A3B3  RTS

block_A3B4:
    KIT_BLOCK(0xBFA3B4, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA3B4, 0x82))); // $BF:A3B4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:A3B6  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $BF:A3B9  AND #$0001
    if (kit_branch(cpu, 0xBFA3B4, cpu->flag_z)) goto block_A40F;         // $BF:A3BC  BEQ $A40F

    KIT_BLOCK(0xBFA3BE, kit_cycles(kW16, kW16, {0xA4, 0xBD, 0x99, 0xBD, 0x99, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0xBD, 0x29, 0x9D, 0xA9, 0x8D, 0xDA, 0x9E, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA3BE, 0x84))); // $BF:A3BE  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA3BE, 0x0E89))); // $BF:A3C0  LDA $0E89,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16C1), cpu->a);                       // $BF:A3C3  STA $16C1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA3BE, 0x0EF1))); // $BF:A3C6  LDA $0EF1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16C5), cpu->a);                       // $BF:A3C9  STA $16C5,Y
    kit_lda16<kNoFlags>(cpu, 0x003A);                                    // $BF:A3CC  LDA #$003A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A3CF  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:A3D2  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:A3D5  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:A3D8  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $BF:A3DB  STZ $0F8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA3BE, 0x0C69))); // $BF:A3DE  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $BF:A3E1  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:A3E4  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:A3E7  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:A3EA  STA $1929
    kit_phx16(cpu);                                                      // $BF:A3ED  PHX
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:A3EE  STZ $11A1,X
    kit_lda16(cpu, 0x000D);                                              // $BF:A3F1  LDA #$000D
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA3F4);                         // $BF:A3F4  JSL $BE:80A4

    KIT_BLOCK(0xBFA3F8, kit_cycles(kW16, kW16, {0xFA, 0x8A, 0x49, 0xA8, 0xA9, 0x99, 0xA9, 0x99, 0x20}));
    kit_plx16<kNoFlags>(cpu);                                            // $BF:A3F8  PLX
    kit_txa16<kNoFlags>(cpu);                                            // $BF:A3F9  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:A3FA  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:A3FD  TAY
    kit_lda16<kNoFlags>(cpu, 0x000E);                                    // $BF:A3FE  LDA #$000E
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:A401  STA $1029,Y
    kit_lda16(cpu, 0x0024);                                              // $BF:A404  LDA #$0024
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:A407  STA $1375,Y
    KIT_JSR(lbl::CODE_BFC0D0, 0xBFA40A);                                 // $BF:A40A  JSR $C0D0

    KIT_BLOCK(0xBFA40D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA40D);                                                   // $BF:A40D  RTS

block_A40F:
    KIT_BLOCK(0xBFA40F, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x3C, 0x70}));
    kit_lda16<kNoFlags>(cpu, 0x0011);                                    // $BF:A40F  LDA #$0011
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A412  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $BF:A415  LDA #$0800
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:A418  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00C8);                                    // $BF:A41B  LDA #$00C8
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA40F, 0x0C69)));  // $BF:A41E  BIT $0C69,X
    if (kit_branch(cpu, 0xBFA40F, cpu->flag_v)) goto block_A427;         // $BF:A421  BVS $A427

    KIT_BLOCK(0xBFA423, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A423  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:A426  INC A

block_A427:
    KIT_BLOCK(0xBFA427, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0x9E, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:A427  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:A42A  STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:A42D  STZ $11A1,X
    KIT_JSR(lbl::CODE_BFA441, 0xBFA430);                                 // $BF:A430  JSR $A441

    KIT_BLOCK(0xBFA433, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0010);                                              // $BF:A433  LDA #$0010
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA436);                         // $BF:A436  JSL $BE:80A4

    KIT_BLOCK(0xBFA43A, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0003);                                              // $BF:A43A  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:A43D  STA $1929
    KIT_RTS(0xBFA440);                                                   // $BF:A440  RTS
}
