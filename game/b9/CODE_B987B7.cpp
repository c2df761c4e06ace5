// Graphics set-up handler of the inverted-colour screen: the second shared
// sequence; 1024 words of $1001 into VRAM from $5800 and 22 words of $00FF
// from $7000; the window, BG3/BG4 map, colour math and layer registers; CGRAM
// colours 0-127 the bitwise inverse of the 128 colours at $B9:A01C (read by
// long address); colour 0 = $4210 and colour 17 = $7FFF; then a tail jump to
// the inverted derived colour table CODE_8198B9, whose RTL returns to the
// level load chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths: the zero stores to WOBJSEL/WH0 and CGADD are STZ stores
// and the $42 of colour 0 comes from XBA, the forms that fill the block
// from $B9:87DE to $B9:8807 and the last block up to the next handler at $B9:883A
// exactly.
//
// free bytes: none
// stated at: $B9:87B7 JSR CODE_B98854
// stated at: $B9:87BA block
// stated at: $B9:87C6 block
// stated at: $B9:87CC block
// stated at: $B9:87D8 block
// stated at: $B9:87DE block
// stated at: $B9:8807 block
// stated at: $B9:8816 block
//
// precision: reconstructed
//
//   $B9:87B7  20 54 88     JSR $8854
//   $B9:87BA  A9 00 58     LDA #$5800
//   $B9:87BD  8D 16 21     STA $2116
//   $B9:87C0  A2 00 04     LDX #$0400
//   $B9:87C3  A9 01 10     LDA #$1001
//   $B9:87C6  8D 18 21     STA $2118
//   $B9:87C9  CA           DEX
//   $B9:87CA  D0 FA        BNE $87C6
//   $B9:87CC  A9 00 70     LDA #$7000
//   $B9:87CF  8D 16 21     STA $2116
//   $B9:87D2  A2 16 00     LDX #$0016
//   $B9:87D5  A9 FF 00     LDA #$00FF
//   $B9:87D8  8D 18 21     STA $2118
//   $B9:87DB  CA           DEX
//   $B9:87DC  D0 FA        BNE $87D8
//   $B9:87DE  9C 25 21     STZ $2125
//   $B9:87E1  A9 58 00     LDA #$0058
//   $B9:87E4  8D 09 21     STA $2109
//   $B9:87E7  A9 22 A4     LDA #$A422
//   $B9:87EA  8D 30 21     STA $2130
//   $B9:87ED  A9 00 03     LDA #$0300
//   $B9:87F0  8D 23 21     STA $2123
//   $B9:87F3  A9 04 00     LDA #$0004
//   $B9:87F6  8D 2E 21     STA $212E
//   $B9:87F9  A9 04 13     LDA #$1304
//   $B9:87FC  8D 2C 21     STA $212C
//   $B9:87FF  E2 20        SEP #$20
//   $B9:8801  9C 21 21     STZ $2121
//   $B9:8804  A2 00 00     LDX #$0000
//   $B9:8807  BF 1C A0 B9  LDA $B9:A01C,X
//   $B9:880B  49 FF        EOR #$FF
//   $B9:880D  8D 22 21     STA $2122
//   $B9:8810  E8           INX
//   $B9:8811  E0 00 01     CPX #$0100
//   $B9:8814  D0 F1        BNE $8807
//   $B9:8816  C2 20        REP #$20
//   $B9:8818  A9 10 42     LDA #$4210
//   $B9:881B  E2 20        SEP #$20
//   $B9:881D  9C 21 21     STZ $2121
//   $B9:8820  8D 22 21     STA $2122
//   $B9:8823  EB           XBA
//   $B9:8824  8D 22 21     STA $2122
//   $B9:8827  A9 11        LDA #$11
//   $B9:8829  8D 21 21     STA $2121
//   $B9:882C  A9 FF        LDA #$FF
//   $B9:882E  8D 22 21     STA $2122
//   $B9:8831  8D 22 21     STA $2122
//   $B9:8834  C2 20        REP #$20
//   $B9:8836  5C B9 98 81  JML $81:98B9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B987B7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B987B7_M0X0", 0xB987B7);

    KIT_BLOCK(0xB987B7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98854, 0xB987B7);                              // $B9:87B7  JSR $8854

    KIT_BLOCK(0xB987BA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x5800);                                 // $B9:87BA  LDA #$5800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $B9:87BD  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0400);                                 // $B9:87C0  LDX #$0400
    kit_lda16<kNoFlags>(cpu, 0x1001);                                 // $B9:87C3  LDA #$1001

block_87C6:
    KIT_BLOCK(0xB987C6, kit_cycles(kW16, kW16, {0x8D, 0xCA, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                      // $B9:87C6  STA $2118
    kit_dex16<kFlagZ>(cpu);                                           // $B9:87C9  DEX
    if (kit_branch(cpu, 0xB987C6, !cpu->flag_z)) goto block_87C6;     // $B9:87CA  BNE $87C6

    KIT_BLOCK(0xB987CC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x7000);                                 // $B9:87CC  LDA #$7000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $B9:87CF  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0016);                                 // $B9:87D2  LDX #$0016
    kit_lda16<kNoFlags>(cpu, 0x00FF);                                 // $B9:87D5  LDA #$00FF

block_87D8:
    KIT_BLOCK(0xB987D8, kit_cycles(kW16, kW16, {0x8D, 0xCA, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                      // $B9:87D8  STA $2118
    kit_dex16<kFlagZ>(cpu);                                           // $B9:87DB  DEX
    if (kit_branch(cpu, 0xB987D8, !cpu->flag_z)) goto block_87D8;     // $B9:87DC  BNE $87D8

    KIT_BLOCK(0xB987DE, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x2125), 0);                           // $B9:87DE  STZ $2125
    kit_lda16<kNoFlags>(cpu, 0x0058);                                 // $B9:87E1  LDA #$0058
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a);                      // $B9:87E4  STA $2109
    kit_lda16<kNoFlags>(cpu, 0xA422);                                 // $B9:87E7  LDA #$A422
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                      // $B9:87EA  STA $2130
    kit_lda16<kNoFlags>(cpu, 0x0300);                                 // $B9:87ED  LDA #$0300
    kit_wr16(cpu, kit_abs(cpu, 0x2123), cpu->a);                      // $B9:87F0  STA $2123
    kit_lda16<kNoFlags>(cpu, 0x0004);                                 // $B9:87F3  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x212E), cpu->a);                      // $B9:87F6  STA $212E
    kit_lda16(cpu, 0x1304);                                           // $B9:87F9  LDA #$1304
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                      // $B9:87FC  STA $212C
    kit_sep(cpu, 0x20);                                               // $B9:87FF  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2121), 0);                            // $B9:8801  STZ $2121
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                 // $B9:8804  LDX #$0000

block_8807:
    KIT_BLOCK(0xB98807, kit_cycles(kW8, kW16, {0xBF, 0x49, 0x8D, 0xE8, 0xE0, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0xB9A01C))); // $B9:8807  LDA $B9:A01C,X
    kit_eor8<kNoFlags>(cpu, 0xFF);                                    // $B9:880B  EOR #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                       // $B9:880D  STA $2122
    kit_inx16<kNoFlags>(cpu);                                         // $B9:8810  INX
    kit_cpx16(cpu, 0x0100);                                           // $B9:8811  CPX #$0100
    if (kit_branch(cpu, 0xB98807, !cpu->flag_z)) goto block_8807;     // $B9:8814  BNE $8807

    KIT_BLOCK(0xB98816, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0x8D, 0xEB, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x5C}));
    kit_rep(cpu, 0x20);                                               // $B9:8816  REP #$20
    kit_lda16(cpu, 0x4210);                                           // $B9:8818  LDA #$4210
    kit_sep(cpu, 0x20);                                               // $B9:881B  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2121), 0);                            // $B9:881D  STZ $2121
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                       // $B9:8820  STA $2122
    kit_xba<kNoFlags>(cpu);                                           // $B9:8823  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                       // $B9:8824  STA $2122
    kit_lda8<kNoFlags>(cpu, 0x11);                                    // $B9:8827  LDA #$11
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                       // $B9:8829  STA $2121
    kit_lda8(cpu, 0xFF);                                              // $B9:882C  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                       // $B9:882E  STA $2122
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                       // $B9:8831  STA $2122
    kit_rep(cpu, 0x20);                                               // $B9:8834  REP #$20
    KIT_JML(lbl::CODE_8198B9, 0xB98836);                              // $B9:8836  JML $81:98B9
}
