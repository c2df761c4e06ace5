// Hurt reaction of the full hit-event handler, for the current hero. A
// riding hero only loses its ride (CODE_BFA2A0, carry set: nothing else
// runs). Otherwise the held sprite is let go (CODE_BFA260); then, with the
// partner present (bit 0 of GameStateFlags), the hero drops out: its X and
// Y speeds saved in $16C1/$16C5 + HeroIndex, state $0D, X speed and X
// target 0, Y speed $0800, flip bit 14 of $0C69 cleared, SpritePassFlags 3,
// collision class 0, animation $0C; unless bit 11 of GameStateFlags is set
// the other hero (slot XOR 6) takes over: state $0E, count $1375 = $24,
// class 0, and CODE_BFC0D0 records each hero's position for the other.
// Without a partner but with bit 10 set, bit 11 is set (and stays set) and
// the hero drops out with nobody taking over. A lone hero is thrown: state
// $11, Y speed $0800, X speed and X target $00C8 with the flip bit, else
// $FF38, class 0, $16D5 + HeroIndex cleared, $0B8D = $E4 (CODE_BFA441),
// animation $10, SpritePassFlags 3.
//
// Bytes reconstructed from the routine's steps; the block addresses, the
// returns at $A183, $A1EE, $A1EF and $A243 and the call sites ($A17E,
// $A184, $A1C7, $A1EB, $A233, $A239) fix every length but two. The byte at
// $A1F0, between the return at $A1EF and the block at $A1F1, is reached by
// no step and left unlisted. The block at $A207 holds three bytes more than
// its steps need with the BIT test of its twin CODE_BFA3AE: the listing
// tests the flip bit by shifting it into the carry and stores the Y speed
// in its long form; which instructions the cartridge has there is not fixed
// by the steps.
//
// gap: $BF:A1F0 between the return at $BF:A1EF and the block at $BF:A1F1, reached by no step
// free bytes: $BF:A204 JMP $A191, not BRA: the stated addresses fix its length (stated)
// free bytes: $BF:A187 $BF:A202 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A191 $BF:A22B $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:A17E JSR CODE_BFA2A0
// stated at: $BF:A183 RTS
// stated at: $BF:A184 JSR CODE_BFA260
// stated at: $BF:A243 RTS
//
// precision: reconstructed
//
//   $BF:A17E  20 A0 A2     JSR $A2A0
//   $BF:A181  90 01        BCC $A184
//   $BF:A183  60           RTS
//   $BF:A184  20 60 A2     JSR $A260
//   $BF:A187  A6 82        LDX $82
//   $BF:A189  AD 79 05     LDA $0579
//   $BF:A18C  29 01 00     AND #$0001
//   $BF:A18F  F0 60        BEQ $A1F1
//   $BF:A191  A4 84        LDY $84
//   $BF:A193  BD 89 0E     LDA $0E89,X
//   $BF:A196  99 C1 16     STA $16C1,Y
//   $BF:A199  BD F1 0E     LDA $0EF1,X
//   $BF:A19C  99 C5 16     STA $16C5,Y
//   $BF:A19F  A9 0D 00     LDA #$000D
//   $BF:A1A2  9D 29 10     STA $1029,X
//   $BF:A1A5  9E 89 0E     STZ $0E89,X
//   $BF:A1A8  9E 25 0F     STZ $0F25,X
//   $BF:A1AB  A9 00 08     LDA #$0800
//   $BF:A1AE  9D F1 0E     STA $0EF1,X
//   $BF:A1B1  BD 69 0C     LDA $0C69,X
//   $BF:A1B4  29 FF BF     AND #$BFFF
//   $BF:A1B7  9D 69 0C     STA $0C69,X
//   $BF:A1BA  A9 03 00     LDA #$0003
//   $BF:A1BD  8D 29 19     STA $1929
//   $BF:A1C0  DA           PHX
//   $BF:A1C1  9E A1 11     STZ $11A1,X
//   $BF:A1C4  A9 0C 00     LDA #$000C
//   $BF:A1C7  22 A4 80 BE  JSL $BE:80A4
//   $BF:A1CB  FA           PLX
//   $BF:A1CC  AD 79 05     LDA $0579
//   $BF:A1CF  29 00 08     AND #$0800
//   $BF:A1D2  D0 1B        BNE $A1EF
//   $BF:A1D4  8A           TXA
//   $BF:A1D5  49 06 00     EOR #$0006
//   $BF:A1D8  A8           TAY
//   $BF:A1D9  A9 0E 00     LDA #$000E
//   $BF:A1DC  99 29 10     STA $1029,Y
//   $BF:A1DF  A9 24 00     LDA #$0024
//   $BF:A1E2  99 75 13     STA $1375,Y
//   $BF:A1E5  A9 00 00     LDA #$0000
//   $BF:A1E8  99 A1 11     STA $11A1,Y
//   $BF:A1EB  20 D0 C0     JSR $C0D0
//   $BF:A1EE  60           RTS
//   $BF:A1EF  60           RTS
//
//   $BF:A1F1  AD 79 05     LDA $0579
//   $BF:A1F4  29 00 04     AND #$0400
//   $BF:A1F7  F0 0E        BEQ $A207
//   $BF:A1F9  AD 79 05     LDA $0579
//   $BF:A1FC  09 00 08     ORA #$0800
//   $BF:A1FF  8D 79 05     STA $0579
//   $BF:A202  A6 82        LDX $82
//   $BF:A204  4C 91 A1     JMP $A191
//   $BF:A207  A9 11 00     LDA #$0011
//   $BF:A20A  9D 29 10     STA $1029,X
//   $BF:A20D  A9 00 08     LDA #$0800
//   $BF:A210  9F F1 0E 7E  STA $7E:0EF1,X
//   $BF:A214  BD 69 0C     LDA $0C69,X
//   $BF:A217  0A           ASL A
//   $BF:A218  0A           ASL A
//   $BF:A219  A9 C8 00     LDA #$00C8
//   $BF:A21C  B0 04        BCS $A222
//   $BF:A21E  49 FF FF     EOR #$FFFF
//   $BF:A221  1A           INC A
//   $BF:A222  9D 89 0E     STA $0E89,X
//   $BF:A225  9D 25 0F     STA $0F25,X
//   $BF:A228  9E A1 11     STZ $11A1,X
//   $BF:A22B  A4 84        LDY $84
//   $BF:A22D  A9 00 00     LDA #$0000
//   $BF:A230  99 D5 16     STA $16D5,Y
//   $BF:A233  20 41 A4     JSR $A441
//   $BF:A236  A9 10 00     LDA #$0010
//   $BF:A239  22 A4 80 BE  JSL $BE:80A4
//   $BF:A23D  A9 03 00     LDA #$0003
//   $BF:A240  8D 29 19     STA $1929
//   $BF:A243  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA17E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA17E_M0X0", 0xBFA17E);

    KIT_BLOCK(0xBFA17E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA2A0, 0xBFA17E);                                 // $BF:A17E  JSR $A2A0

    KIT_BLOCK(0xBFA181, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFA181, !cpu->flag_c)) goto block_A184;        // $BF:A181  BCC $A184

    KIT_BLOCK(0xBFA183, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA183);                                                   // $BF:A183  RTS

block_A184:
    KIT_BLOCK(0xBFA184, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA260, 0xBFA184);                                 // $BF:A184  JSR $A260

    KIT_BLOCK(0xBFA187, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA187, 0x82))); // $BF:A187  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:A189  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $BF:A18C  AND #$0001
    if (kit_branch(cpu, 0xBFA187, cpu->flag_z)) goto block_A1F1;         // $BF:A18F  BEQ $A1F1

block_A191:
    KIT_BLOCK(0xBFA191, kit_cycles(kW16, kW16, {0xA4, 0xBD, 0x99, 0xBD, 0x99, 0xA9, 0x9D, 0x9E, 0x9E, 0xA9, 0x9D, 0xBD, 0x29, 0x9D, 0xA9, 0x8D, 0xDA, 0x9E, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA191, 0x84))); // $BF:A191  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA191, 0x0E89))); // $BF:A193  LDA $0E89,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16C1), cpu->a);                       // $BF:A196  STA $16C1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA191, 0x0EF1))); // $BF:A199  LDA $0EF1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16C5), cpu->a);                       // $BF:A19C  STA $16C5,Y
    kit_lda16<kNoFlags>(cpu, 0x000D);                                    // $BF:A19F  LDA #$000D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A1A2  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:A1A5  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:A1A8  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $BF:A1AB  LDA #$0800
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:A1AE  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA191, 0x0C69))); // $BF:A1B1  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $BF:A1B4  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:A1B7  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:A1BA  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:A1BD  STA $1929
    kit_phx16(cpu);                                                      // $BF:A1C0  PHX
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:A1C1  STZ $11A1,X
    kit_lda16(cpu, 0x000C);                                              // $BF:A1C4  LDA #$000C
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA1C7);                         // $BF:A1C7  JSL $BE:80A4

    KIT_BLOCK(0xBFA1CB, kit_cycles(kW16, kW16, {0xFA, 0xAD, 0x29, 0xD0}));
    kit_plx16<kNoFlags>(cpu);                                            // $BF:A1CB  PLX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:A1CC  LDA $0579
    kit_and16(cpu, 0x0800);                                              // $BF:A1CF  AND #$0800
    if (kit_branch(cpu, 0xBFA1CB, !cpu->flag_z)) goto block_A1EF;        // $BF:A1D2  BNE $A1EF

    KIT_BLOCK(0xBFA1D4, kit_cycles(kW16, kW16, {0x8A, 0x49, 0xA8, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0x20}));
    kit_txa16<kNoFlags>(cpu);                                            // $BF:A1D4  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:A1D5  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:A1D8  TAY
    kit_lda16<kNoFlags>(cpu, 0x000E);                                    // $BF:A1D9  LDA #$000E
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:A1DC  STA $1029,Y
    kit_lda16<kNoFlags>(cpu, 0x0024);                                    // $BF:A1DF  LDA #$0024
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:A1E2  STA $1375,Y
    kit_lda16(cpu, 0x0000);                                              // $BF:A1E5  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $BF:A1E8  STA $11A1,Y
    KIT_JSR(lbl::CODE_BFC0D0, 0xBFA1EB);                                 // $BF:A1EB  JSR $C0D0

    KIT_BLOCK(0xBFA1EE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA1EE);                                                   // $BF:A1EE  RTS

block_A1EF:
    KIT_BLOCK(0xBFA1EF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA1EF);                                                   // $BF:A1EF  RTS

block_A1F1:
    KIT_BLOCK(0xBFA1F1, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:A1F1  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0400);                                      // $BF:A1F4  AND #$0400
    if (kit_branch(cpu, 0xBFA1F1, cpu->flag_z)) goto block_A207;         // $BF:A1F7  BEQ $A207

    KIT_BLOCK(0xBFA1F9, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0xA6, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:A1F9  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0800);                                    // $BF:A1FC  ORA #$0800
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:A1FF  STA $0579
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA1F9, 0x82)));        // $BF:A202  LDX $82
    goto block_A191;                                                     // $BF:A204  JMP $A191

block_A207:
    KIT_BLOCK(0xBFA207, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9F, 0xBD, 0x0A, 0x0A, 0xA9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, 0x0011);                                    // $BF:A207  LDA #$0011
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A20A  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $BF:A20D  LDA #$0800
    kit_wr16(cpu, kit_long_x(cpu, 0x7E0EF1), cpu->a);                    // $BF:A210  STA $7E:0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA207, 0x0C69))); // $BF:A214  LDA $0C69,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:A217  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:A218  ASL A
    kit_lda16<kNoFlags>(cpu, 0x00C8);                                    // $BF:A219  LDA #$00C8
    if (kit_branch(cpu, 0xBFA207, cpu->flag_c)) goto block_A222;         // $BF:A21C  BCS $A222

    KIT_BLOCK(0xBFA21E, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A21E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A221  INC A

block_A222:
    KIT_BLOCK(0xBFA222, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0x9E, 0xA4, 0xA9, 0x99, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:A222  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:A225  STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:A228  STZ $11A1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA222, 0x84))); // $BF:A22B  LDY $84
    kit_lda16(cpu, 0x0000);                                              // $BF:A22D  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D5), cpu->a);                       // $BF:A230  STA $16D5,Y
    KIT_JSR(lbl::CODE_BFA441, 0xBFA233);                                 // $BF:A233  JSR $A441

    KIT_BLOCK(0xBFA236, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0010);                                              // $BF:A236  LDA #$0010
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA239);                         // $BF:A239  JSL $BE:80A4

    KIT_BLOCK(0xBFA23D, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0003);                                              // $BF:A23D  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:A240  STA $1929
    KIT_RTS(0xBFA243);                                                   // $BF:A243  RTS
}
