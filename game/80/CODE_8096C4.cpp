// VBlank handler with a colour request: the standard work without the
// tilemap uploads; while the word at $7F:36BD is not zero, two colours from
// the address $7F:36BF go to CGRAM from its low byte; BG1 follows camera x
// and is fixed vertically at $FFFF.
//
// stated at: $80:96CA JSL NorSpr_ProcessGraphicsDMAQueue
// stated at: $80:96CE JSR CODE_80A2CD
// stated at: $80:96EE SEP
// stated at: $80:9712 RTS
//
// precision: instruction
//
//   $80:96C4  AD 03 1B     LDA $1B03
//   $80:96C7  8D 0B 42     STA $420B
//   $80:96CA  22 B0 8C 81  JSL $81:8CB0
//   $80:96CE  20 CD A2     JSR $A2CD
//   $80:96D1  AF BD 36 7F  LDA $7F:36BD
//   $80:96D5  F0 17        BEQ $96EE
//   $80:96D7  E2 20        SEP #$20
//   $80:96D9  8D 21 21     STA $2121
//   $80:96DC  A2 0A 00     LDX #$000A
//   $80:96DF  BF B5 36 7F  LDA $7F:36B5,X
//   $80:96E3  8D 22 21     STA $2122
//   $80:96E6  E8           INX
//   $80:96E7  E0 0E 00     CPX #$000E
//   $80:96EA  90 F3        BCC $96DF
//   $80:96EC  C2 20        REP #$20
//   $80:96EE  E2 20        SEP #$20
//   $80:96F0  AD 1A 05     LDA $051A
//   $80:96F3  8D 00 21     STA $2100
//   $80:96F6  C2 20        REP #$20
//   $80:96F8  E2 20        SEP #$20
//   $80:96FA  AD 8B 08     LDA $088B
//   $80:96FD  8D 0D 21     STA $210D
//   $80:9700  AD 8C 08     LDA $088C
//   $80:9703  8D 0D 21     STA $210D
//   $80:9706  A9 FF        LDA #$FF
//   $80:9708  8D 0E 21     STA $210E
//   $80:970B  A9 FF        LDA #$FF
//   $80:970D  8D 0E 21     STA $210E
//   $80:9710  C2 20        REP #$20
//   $80:9712  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8096C4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8096C4_M0X0", 0x8096C4);

    KIT_BLOCK(0x8096C4, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));              // $80:96C4  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                      // $80:96C7  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x8096CA);           // $80:96CA  JSL $81:8CB0

    KIT_BLOCK(0x8096CE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x8096CE);                              // $80:96CE  JSR $A2CD

    KIT_BLOCK(0x8096D1, kit_cycles(kW16, kW16, {0xAF, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36BD)));           // $80:96D1  LDA $7F:36BD
    if (kit_branch(cpu, 0x8096D1, cpu->flag_z)) goto block_96EE;      // $80:96D5  BEQ $96EE

    KIT_BLOCK(0x8096D7, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xA2}));
    kit_sep(cpu, 0x20);                                               // $80:96D7  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                       // $80:96D9  STA $2121
    kit_ldx16<kNoFlags>(cpu, 0x000A);                                 // $80:96DC  LDX #$000A

block_96DF:
    KIT_BLOCK(0x8096DF, kit_cycles(kW8, kW16, {0xBF, 0x8D, 0xE8, 0xE0, 0x90}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7F36B5))); // $80:96DF  LDA $7F:36B5,X
    kit_wr8(cpu, kit_abs(cpu, 0x2122), cpu->a);                       // $80:96E3  STA $2122
    kit_inx16<kNoFlags>(cpu);                                         // $80:96E6  INX
    kit_cpx16(cpu, 0x000E);                                           // $80:96E7  CPX #$000E
    if (kit_branch(cpu, 0x8096DF, !cpu->flag_c)) goto block_96DF;     // $80:96EA  BCC $96DF

    KIT_BLOCK(0x8096EC, kit_cycles(kW8, kW16, {0xC2}));
    kit_rep(cpu, 0x20);                                               // $80:96EC  REP #$20

block_96EE:
    KIT_BLOCK(0x8096EE, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                               // $80:96EE  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                // $80:96F0  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                       // $80:96F3  STA $2100
    kit_rep(cpu, 0x20);                                               // $80:96F6  REP #$20
    kit_sep(cpu, 0x20);                                               // $80:96F8  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));      // $80:96FA  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                       // $80:96FD  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));      // $80:9700  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                       // $80:9703  STA $210D
    kit_lda8<kNoFlags>(cpu, 0xFF);                                    // $80:9706  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                       // $80:9708  STA $210E
    kit_lda8(cpu, 0xFF);                                              // $80:970B  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                       // $80:970D  STA $210E
    kit_rep(cpu, 0x20);                                               // $80:9710  REP #$20
    KIT_RTS(0x809712);                                                // $80:9712  RTS
}
