// The reset code from bank $00, entered with M = X = 1 as after a console
// reset: the whole start-up path up to the idle point as one routine (43
// blocks plus the loop passes). Where the bank-$80 routines pass control
// along by tail jumps, this routine runs on into the next block: the reset
// block, the start block below ($00:A8D8-$00:A910: register reset, both WRAM
// banks filled, S again), the reset work, the quiet state, the power-on
// sequence and the screen start all at bank-$00
// addresses and 8 master clocks per cycle; its JSLs push $00 and its JSRs
// call the bank-$00 copies. Ends at the screen start's wait.
//
// stated at: $00:8000 block
// stated at: $00:8000 CLC
// stated at: $00:8001 XCE
// stated at: $00:8002 SEI
// stated at: $00:8003 REP
// stated at: $00:8005 LDA
// stated at: $00:8008 TCD
// stated at: $00:8009 SEP
// stated at: $00:800B LDA
// stated at: $00:800D PHA
// stated at: $00:800E PLB
// stated at: $00:800F LDA
// stated at: $00:8011 STA
// stated at: $00:8014 STA
// stated at: $00:8017 REP
// stated at: $00:8019 LDA
// stated at: $00:801C TCS
// stated at: $00:801D JMP $A8D8
// stated at: $00:A8D8 block
// stated at: $00:A8D8 JSR $A8AD
// stated at: $00:A8DB block
// stated at: $00:A8DB REP
// stated at: $00:A90D TCS
// stated at: $00:A90E JMP $8020
//
// precision: instruction
//
// The routine's bytes in the order it runs them, all at bank-$00 addresses:
// the reset block (the bytes of Reset_Entry; the XCE leaves M = X = 1 here,
// after a reset in emulation mode), the start block, then the
// bytes of CODE_808020, CODE_808047, CODE_80BA2C and CODE_80C1C9.
//
//   $00:8000  18           CLC
//   $00:8001  FB           XCE  // widths m8 x8
//   $00:8002  78           SEI
//   $00:8003  C2 20        REP #$20
//   $00:8005  A9 00 00     LDA #$0000
//   $00:8008  5B           TCD
//   $00:8009  E2 20        SEP #$20
//   $00:800B  A9 00        LDA #$00
//   $00:800D  48           PHA
//   $00:800E  AB           PLB
//   $00:800F  A9 01        LDA #$01
//   $00:8011  8D 0D 42     STA $420D
//   $00:8014  8D 00 42     STA $4200
//   $00:8017  C2 30        REP #$30
//   $00:8019  A9 FF 01     LDA #$01FF
//   $00:801C  1B           TCS
//   $00:801D  4C D8 A8     JMP $A8D8
//
//   $00:A8D8  20 AD A8     JSR $A8AD
//   $00:A8DB  C2 20        REP #$20
//   $00:A8DD  A9 11 A9     LDA #$A911
//   $00:A8E0  8D 02 43     STA $4302
//   $00:A8E3  A9 80 00     LDA #$0080
//   $00:A8E6  8D 04 43     STA $4304
//   $00:A8E9  9C 05 43     STZ $4305
//   $00:A8EC  9C 81 21     STZ $2181
//   $00:A8EF  E2 20        SEP #$20
//   $00:A8F1  9C 83 21     STZ $2183
//   $00:A8F4  A9 80        LDA #$80
//   $00:A8F6  8D 01 43     STA $4301
//   $00:A8F9  A9 08        LDA #$08
//   $00:A8FB  8D 00 43     STA $4300
//   $00:A8FE  A9 01        LDA #$01
//   $00:A900  8D 0B 42     STA $420B
//   $00:A903  A9 01        LDA #$01
//   $00:A905  8D 0B 42     STA $420B
//   $00:A908  C2 20        REP #$20
//   $00:A90A  A9 FF 01     LDA #$01FF
//   $00:A90D  1B           TCS
//   $00:A90E  4C 20 80     JMP $8020
//
// listing: same bytes as CODE_808020 at bank $00
// listing: same bytes as CODE_808047 at bank $00
// listing: same bytes as CODE_80BA2C at bank $00
// listing: same bytes as CODE_80C1C9 at bank $00
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int I_RESET_M1X1(RecompCpu* cpu) {
    KIT_PROLOGUE("I_RESET_M1X1", 0x008000);

    KIT_BLOCK(0x008000, kit_cycles(kW8, kW8, {0x18, 0xFB, 0x78, 0xC2}) + kit_cycles(kW16, kW8, {0xA9, 0x5B, 0xE2}) + kit_cycles(kW8, kW8, {0xA9, 0x48, 0xAB, 0xA9, 0x8D, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x1B, 0x4C}));
    kit_clc(cpu);                                                     // $00:8000  CLC
    kit_xce(cpu);                                                     // $00:8001  XCE
    kit_sei(cpu);                                                     // $00:8002  SEI
    kit_rep(cpu, 0x20);                                               // $00:8003  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0000);                                 // $00:8005  LDA #$0000
    kit_tcd(cpu);                                                     // $00:8008  TCD
    kit_sep(cpu, 0x20);                                               // $00:8009  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x00);                                    // $00:800B  LDA #$00
    kit_pha8(cpu);                                                    // $00:800D  PHA
    kit_plb<kNoFlags>(cpu);                                           // $00:800E  PLB
    kit_lda8(cpu, 0x01);                                              // $00:800F  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                       // $00:8011  STA $420D
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                       // $00:8014  STA $4200
    kit_rep(cpu, 0x30);                                               // $00:8017  REP #$30
    kit_lda16(cpu, 0x01FF);                                           // $00:8019  LDA #$01FF
    kit_tcs(cpu);                                                     // $00:801C  TCS
    goto block_A8D8;                                                  // $00:801D  JMP $A8D8

block_A8D8:
    KIT_BLOCK(0x00A8D8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::bank_00_A8AD, 0x00A8D8);                             // $00:A8D8  JSR $A8AD

    KIT_BLOCK(0x00A8DB, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x1B, 0x4C}));
    kit_rep(cpu, 0x20);                                               // $00:A8DB  REP #$20
    kit_lda16<kNoFlags>(cpu, 0xA911);                                 // $00:A8DD  LDA #$A911
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                      // $00:A8E0  STA $4302
    kit_lda16(cpu, 0x0080);                                           // $00:A8E3  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x4304), cpu->a);                      // $00:A8E6  STA $4304
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);                           // $00:A8E9  STZ $4305
    kit_wr16(cpu, kit_abs(cpu, 0x2181), 0);                           // $00:A8EC  STZ $2181
    kit_sep(cpu, 0x20);                                               // $00:A8EF  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2183), 0);                            // $00:A8F1  STZ $2183
    kit_lda8<kNoFlags>(cpu, 0x80);                                    // $00:A8F4  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4301), cpu->a);                       // $00:A8F6  STA $4301
    kit_lda8<kNoFlags>(cpu, 0x08);                                    // $00:A8F9  LDA #$08
    kit_wr8(cpu, kit_abs(cpu, 0x4300), cpu->a);                       // $00:A8FB  STA $4300
    kit_lda8<kNoFlags>(cpu, 0x01);                                    // $00:A8FE  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                       // $00:A900  STA $420B
    kit_lda8(cpu, 0x01);                                              // $00:A903  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                       // $00:A905  STA $420B
    kit_rep(cpu, 0x20);                                               // $00:A908  REP #$20
    kit_lda16(cpu, 0x01FF);                                           // $00:A90A  LDA #$01FF
    kit_tcs(cpu);                                                     // $00:A90D  TCS
    goto block_8020;                                                  // $00:A90E  JMP $8020

block_8020:
    KIT_BLOCK(0x008020, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::bank_00_A8B4, 0x008020);                             // $00:8020  JSR $A8B4

    KIT_BLOCK(0x008023, kit_cycles(kW16, kW16, {0x64, 0x64, 0x64, 0xA9, 0x85, 0xA9, 0x8D, 0xA9, 0x85, 0x85, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x008023, 0x24), 0);                  // $00:8023  STZ $24
    kit_wr16(cpu, kit_dp_c(cpu, 0x008023, 0x20), 0);                  // $00:8025  STZ $20
    kit_wr16(cpu, kit_dp_c(cpu, 0x008023, 0x26), 0);                  // $00:8027  STZ $26
    kit_lda16<kNoFlags>(cpu, 0xFF00);                                 // $00:8029  LDA #$FF00
    kit_wr16(cpu, kit_dp_c(cpu, 0x008023, 0x22), cpu->a);             // $00:802C  STA $22
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                 // $00:802E  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x0521), cpu->a);                      // $00:8031  STA $0521
    kit_lda16(cpu, 0x1234);                                           // $00:8034  LDA #$1234
    kit_wr16(cpu, kit_dp_c(cpu, 0x008023, 0x34), cpu->a);             // $00:8037  STA $34
    kit_wr16(cpu, kit_dp_c(cpu, 0x008023, 0x36), cpu->a);             // $00:8039  STA $36
    KIT_JSL(lbl::CODE_8AB0E8, 0x00803B);                              // $00:803B  JSL $8A:B0E8

    KIT_BLOCK(0x00803F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_8AB12E, 0x00803F);                              // $00:803F  JSL $8A:B12E

    KIT_BLOCK(0x008043, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B891FA, 0x008043);                              // $00:8043  JSL $B8:91FA

    KIT_BLOCK(0x008047, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x64, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x64, 0x22}));
    kit_phk(cpu);                                                     // $00:8047  PHK
    kit_plb(cpu);                                                     // $00:8048  PLB
    kit_wr16(cpu, kit_dp_c(cpu, 0x008047, 0x44), 0);                  // $00:8049  STZ $44
    kit_sep(cpu, 0x20);                                               // $00:804B  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x01);                                    // $00:804D  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                       // $00:804F  STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);                            // $00:8052  STZ $420C
    kit_lda8(cpu, 0x80);                                              // $00:8055  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                       // $00:8057  STA $2100
    kit_rep(cpu, 0x20);                                               // $00:805A  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0x008047, 0x3E), 0);                  // $00:805C  STZ $3E
    KIT_JSL(lbl::CODE_B990E7, 0x00805E);                              // $00:805E  JSL $B9:90E7

    KIT_BLOCK(0x008062, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0xAA55);                                 // $00:8062  LDA #$AA55
    kit_wr16(cpu, kit_dp_c(cpu, 0x008062, 0x38), cpu->a);             // $00:8065  STA $38
    kit_lda16(cpu, 0x3765);                                           // $00:8067  LDA #$3765
    kit_wr16(cpu, kit_dp_c(cpu, 0x008062, 0x3A), cpu->a);             // $00:806A  STA $3A
    goto block_BA2C;                                                  // $00:806C  JMP $BA2C

block_BA2C:
    KIT_BLOCK(0x00BA2C, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BA2C, 0x44), 0);                  // $00:BA2C  STZ $44
    kit_lda16(cpu, 0x002C);                                           // $00:BA2E  LDA #$002C
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BA2C, 0x3C), cpu->a);             // $00:BA31  STA $3C
    KIT_JSR(lbl::bank_00_A912, 0x00BA33);                             // $00:BA33  JSR $A912

    KIT_BLOCK(0x00BA36, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::bank_00_A8AD, 0x00BA36);                             // $00:BA36  JSR $A8AD

    KIT_BLOCK(0x00BA39, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::bank_00_A8B4, 0x00BA39);                             // $00:BA39  JSR $A8B4

    KIT_BLOCK(0x00BA3C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x00BA3C);                              // $00:BA3C  JSL $B8:8261

    KIT_BLOCK(0x00BA40, kit_cycles(kW16, kW16, {0x64, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BA40, 0x28), 0);                  // $00:BA40  STZ $28
    KIT_JSL(lbl::CODE_B88133, 0x00BA42);                              // $00:BA42  JSL $B8:8133

    KIT_BLOCK(0x00BA46, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0525)));      // $00:BA46  LDA $0525
    if (kit_branch(cpu, 0x00BA46, !cpu->flag_z)) goto block_BA60;     // $00:BA49  BNE $BA60

    KIT_BLOCK(0x00BA4B, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x64, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x3200);                                 // $00:BA4B  LDA #$3200
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BA4B, 0x16), cpu->a);             // $00:BA4E  STA $16
    kit_lda16<kNoFlags>(cpu, 0x3300);                                 // $00:BA50  LDA #$3300
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BA4B, 0x18), cpu->a);             // $00:BA53  STA $18
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BA4B, 0x1A), 0);                  // $00:BA55  STZ $1A
    kit_lda16(cpu, 0x001B);                                           // $00:BA57  LDA #$001B
    KIT_JSL(lbl::CODE_B99023, 0x00BA5A);                              // $00:BA5A  JSL $B9:9023

    KIT_BLOCK(0x00BA5E, kit_cycles(kW16, kW16, {0x80}));
    goto block_BA67;                                                  // $00:BA5E  BRA $BA67

block_BA60:
    KIT_BLOCK(0x00BA60, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);                                           // $00:BA60  LDA #$000A
    KIT_JSL(lbl::CODE_B99023, 0x00BA63);                              // $00:BA63  JSL $B9:9023

block_BA67:
    KIT_BLOCK(0x00BA67, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);                                           // $00:BA67  LDA #$000A
    KIT_JSL(lbl::CODE_8AB1C6, 0x00BA6A);                              // $00:BA6A  JSL $8A:B1C6

    KIT_BLOCK(0x00BA6E, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA2}));
    kit_sep(cpu, 0x20);                                               // $00:BA6E  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x01);                                    // $00:BA70  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                       // $00:BA72  STA $4200
    kit_lda8(cpu, 0x8F);                                              // $00:BA75  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                       // $00:BA77  STA $2100
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);                            // $00:BA7A  STZ $2101
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);                            // $00:BA7D  STZ $2133
    kit_rep(cpu, 0x30);                                               // $00:BA80  REP #$30
    kit_lda16<kNoFlags>(cpu, 0x0003);                                 // $00:BA82  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                      // $00:BA85  STA $2105
    kit_lda16<kNoFlags>(cpu, 0x0102);                                 // $00:BA88  LDA #$0102
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                      // $00:BA8B  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0202);                                 // $00:BA8E  LDA #$0202
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                      // $00:BA91  STA $2130
    kit_lda16<kNoFlags>(cpu, 0x0364);                                 // $00:BA94  LDA #$0364
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                      // $00:BA97  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x787C);                                 // $00:BA9A  LDA #$787C
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                      // $00:BA9D  STA $2107
    kit_lda16<kNoFlags>(cpu, 0x0070);                                 // $00:BAA0  LDA #$0070
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a);                      // $00:BAA3  STA $2109
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);                           // $00:BAA6  STZ $2116
    kit_ldx16<kNoFlags>(cpu, 0x4000);                                 // $00:BAA9  LDX #$4000

block_BAAC:
    KIT_BLOCK(0x00BAAC, kit_cycles(kW16, kW16, {0x9C, 0xCA, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                           // $00:BAAC  STZ $2118
    kit_dex16(cpu);                                                   // $00:BAAF  DEX
    if (kit_branch(cpu, 0x00BAAC, !cpu->flag_z)) goto block_BAAC;     // $00:BAB0  BNE $BAAC

    KIT_BLOCK(0x00BAB2, kit_cycles(kW16, kW16, {0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);                           // $00:BAB2  STZ $2116
    kit_sep(cpu, 0x20);                                               // $00:BAB5  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                 // $00:BAB7  LDX #$0000

block_BABA:
    KIT_BLOCK(0x00BABA, kit_cycles(kW8, kW16, {0x8A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0xBF, 0x8D, 0xE8, 0xE0, 0xD0}));
    kit_txa8<kNoFlags>(cpu);                                          // $00:BABA  TXA
    kit_lsr_a8<kNoFlags>(cpu);                                        // $00:BABB  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $00:BABC  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $00:BABD  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $00:BABE  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $00:BABF  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $00:BAC0  LSR A
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0xEE964B))); // $00:BAC1  LDA $EE:964B,X
    kit_wr8(cpu, kit_abs(cpu, 0x2119), cpu->a);                       // $00:BAC5  STA $2119
    kit_inx16<kNoFlags>(cpu);                                         // $00:BAC8  INX
    kit_cpx16(cpu, 0x3400);                                           // $00:BAC9  CPX #$3400
    if (kit_branch(cpu, 0x00BABA, !cpu->flag_z)) goto block_BABA;     // $00:BACC  BNE $BABA

    KIT_BLOCK(0x00BACE, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0xA2, 0x20}));
    kit_rep(cpu, 0x20);                                               // $00:BACE  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x038B);                                 // $00:BAD0  LDA #$038B
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BACE, 0x4C), cpu->a);             // $00:BAD3  STA $4C
    kit_lda16<kNoFlags>(cpu, 0xC50A);                                 // $00:BAD5  LDA #$C50A
    kit_ldx16(cpu, 0x00E9);                                           // $00:BAD8  LDX #$00E9
    KIT_JSR(lbl::bank_00_C0B4, 0x00BADB);                             // $00:BADB  JSR $C0B4

    KIT_BLOCK(0x00BADE, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0100);                                           // $00:BADE  LDA #$0100
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BADE, 0xE3), cpu->a);             // $00:BAE1  STA $E3
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BADE, 0xE1), cpu->a);             // $00:BAE3  STA $E1
    kit_sep(cpu, 0x20);                                               // $00:BAE5  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x05);                                    // $00:BAE7  LDA #$05
    kit_wr8(cpu, kit_abs(cpu, 0x211F), cpu->a);                       // $00:BAE9  STA $211F
    kit_lda8<kNoFlags>(cpu, 0x01);                                    // $00:BAEC  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x211F), cpu->a);                       // $00:BAEE  STA $211F
    kit_lda8<kNoFlags>(cpu, 0xD7);                                    // $00:BAF1  LDA #$D7
    kit_wr8(cpu, kit_abs(cpu, 0x2120), cpu->a);                       // $00:BAF3  STA $2120
    kit_wr8(cpu, kit_abs(cpu, 0x2120), 0);                            // $00:BAF6  STZ $2120
    kit_lda8(cpu, 0x80);                                              // $00:BAF9  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x211A), cpu->a);                       // $00:BAFB  STA $211A
    kit_rep(cpu, 0x20);                                               // $00:BAFE  REP #$20
    kit_lda16(cpu, 0x7400);                                           // $00:BB00  LDA #$7400
    KIT_JSR(lbl::bank_00_C1E4, 0x00BB03);                             // $00:BB03  JSR $C1E4

    KIT_BLOCK(0x00BB06, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7000);                                           // $00:BB06  LDA #$7000
    KIT_JSR(lbl::bank_00_C1E4, 0x00BB09);                             // $00:BB09  JSR $C1E4

    KIT_BLOCK(0x00BB0C, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);                                           // $00:BB0C  LDA #$7800
    KIT_JSR(lbl::bank_00_C1E4, 0x00BB0F);                             // $00:BB0F  JSR $C1E4

    KIT_BLOCK(0x00BB12, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);                                           // $00:BB12  LDA #$7C00
    KIT_JSR(lbl::bank_00_C1E4, 0x00BB15);                             // $00:BB15  JSR $C1E4

    KIT_BLOCK(0x00BB18, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7054);                                 // $00:BB18  LDA #$7054
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $00:BB1B  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00ED);                                 // $00:BB1E  LDX #$00ED
    kit_lda16<kNoFlags>(cpu, 0x2398);                                 // $00:BB21  LDA #$2398
    kit_ldy16(cpu, 0x05AC);                                           // $00:BB24  LDY #$05AC
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x00BB27);                     // $00:BB27  JSL $B9:99AD

    KIT_BLOCK(0x00BB2B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x74A0);                                 // $00:BB2B  LDA #$74A0
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $00:BB2E  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E6);                                 // $00:BB31  LDX #$00E6
    kit_lda16<kNoFlags>(cpu, 0xBEE4);                                 // $00:BB34  LDA #$BEE4
    kit_ldy16(cpu, 0x0340);                                           // $00:BB37  LDY #$0340
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x00BB3A);                     // $00:BB3A  JSL $B9:99AD

    KIT_BLOCK(0x00BB3E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x76BA);                                 // $00:BB3E  LDA #$76BA
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $00:BB41  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00D2);                                 // $00:BB44  LDX #$00D2
    kit_lda16<kNoFlags>(cpu, 0x0000);                                 // $00:BB47  LDA #$0000
    kit_ldy16(cpu, 0x00C8);                                           // $00:BB4A  LDY #$00C8
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x00BB4D);                     // $00:BB4D  JSL $B9:99AD

    KIT_BLOCK(0x00BB51, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x78E0);                                 // $00:BB51  LDA #$78E0
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $00:BB54  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00ED);                                 // $00:BB57  LDX #$00ED
    kit_lda16<kNoFlags>(cpu, 0x2944);                                 // $00:BB5A  LDA #$2944
    kit_ldy16(cpu, 0x0380);                                           // $00:BB5D  LDY #$0380
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x00BB60);                     // $00:BB60  JSL $B9:99AD

    KIT_BLOCK(0x00BB64, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7CE0);                                 // $00:BB64  LDA #$7CE0
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $00:BB67  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E1);                                 // $00:BB6A  LDX #$00E1
    kit_lda16<kNoFlags>(cpu, 0x93CB);                                 // $00:BB6D  LDA #$93CB
    kit_ldy16(cpu, 0x0380);                                           // $00:BB70  LDY #$0380
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x00BB73);                     // $00:BB73  JSL $B9:99AD

    KIT_BLOCK(0x00BB77, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x4000);                                 // $00:BB77  LDA #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $00:BB7A  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E1);                                 // $00:BB7D  LDX #$00E1
    kit_lda16<kNoFlags>(cpu, 0x974B);                                 // $00:BB80  LDA #$974B
    kit_ldy16(cpu, 0x2400);                                           // $00:BB83  LDY #$2400
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x00BB86);                     // $00:BB86  JSL $B9:99AD

    KIT_BLOCK(0x00BB8A, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x6000);                                 // $00:BB8A  LDA #$6000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $00:BB8D  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00ED);                                 // $00:BB90  LDX #$00ED
    kit_lda16<kNoFlags>(cpu, 0x2CC4);                                 // $00:BB93  LDA #$2CC4
    kit_ldy16(cpu, 0x1000);                                           // $00:BB96  LDY #$1000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x00BB99);                     // $00:BB99  JSL $B9:99AD

    KIT_BLOCK(0x00BB9D, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x000F);                                 // $00:BB9D  LDA #$000F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                      // $00:BBA0  STA $051A
    kit_lda16<kNoFlags>(cpu, 0x0000);                                 // $00:BBA3  LDA #$0000
    kit_ldx16<kNoFlags>(cpu, 0x01FE);                                 // $00:BBA6  LDX #$01FE

block_BBA9:
    KIT_BLOCK(0x00BBA9, kit_cycles(kW16, kW16, {0x9F, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);                 // $00:BBA9  STA $7F:0000,X
    kit_dex16<kNoFlags>(cpu);                                         // $00:BBAD  DEX
    kit_dex16<kFlagN>(cpu);                                           // $00:BBAE  DEX
    if (kit_branch(cpu, 0x00BBA9, !cpu->flag_n)) goto block_BBA9;     // $00:BBAF  BPL $BBA9

    KIT_BLOCK(0x00BBB1, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x001C);                                 // $00:BBB1  LDX #$001C

block_BBB4:
    KIT_BLOCK(0x00BBB4, kit_cycles(kW16, kW16, {0x74, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x00BBB4, 0x4C), 0);                // $00:BBB4  STZ $4C,X
    kit_dex16<kNoFlags>(cpu);                                         // $00:BBB6  DEX
    kit_dex16<kFlagN>(cpu);                                           // $00:BBB7  DEX
    if (kit_branch(cpu, 0x00BBB4, !cpu->flag_n)) goto block_BBB4;     // $00:BBB8  BPL $BBB4

    KIT_BLOCK(0x00BBBA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xEE, 0xA9, 0x85, 0xA9, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x007F);                                 // $00:BBBA  LDA #$007F
    kit_wr16(cpu, kit_abs(cpu, 0x0687), cpu->a);                      // $00:BBBD  STA $0687
    kit_lda16<kNoFlags>(cpu, 0x0003);                                 // $00:BBC0  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x0688), cpu->a);                      // $00:BBC3  STA $0688
    kit_lda16<kNoFlags>(cpu, 0x0018);                                 // $00:BBC6  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x0689), cpu->a);                      // $00:BBC9  STA $0689
    kit_lda16<kNoFlags>(cpu, 0x0003);                                 // $00:BBCC  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x068A), cpu->a);                      // $00:BBCF  STA $068A
    kit_wr16(cpu, kit_abs(cpu, 0x068B), cpu->a);                      // $00:BBD2  STA $068B
    kit_lda16<kNoFlags>(cpu, 0x0003);                                 // $00:BBD5  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x068C), cpu->a);                      // $00:BBD8  STA $068C
    kit_wr16(cpu, kit_abs(cpu, 0x068D), 0);                           // $00:BBDB  STZ $068D
    kit_lda16<kNoFlags>(cpu, 0x007F);                                 // $00:BBDE  LDA #$007F
    kit_wr16(cpu, kit_abs(cpu, 0x0697), cpu->a);                      // $00:BBE1  STA $0697
    kit_lda16<kNoFlags>(cpu, 0x0002);                                 // $00:BBE4  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x0698), cpu->a);                      // $00:BBE7  STA $0698
    kit_lda16<kNoFlags>(cpu, 0x0018);                                 // $00:BBEA  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x0699), cpu->a);                      // $00:BBED  STA $0699
    kit_lda16<kNoFlags>(cpu, 0x0002);                                 // $00:BBF0  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x069A), cpu->a);                      // $00:BBF3  STA $069A
    kit_wr16(cpu, kit_abs(cpu, 0x069B), cpu->a);                      // $00:BBF6  STA $069B
    kit_lda16<kNoFlags>(cpu, 0x0002);                                 // $00:BBF9  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x069C), cpu->a);                      // $00:BBFC  STA $069C
    kit_wr16(cpu, kit_abs(cpu, 0x069D), 0);                           // $00:BBFF  STZ $069D
    kit_lda16<kNoFlags>(cpu, 0x007F);                                 // $00:BC02  LDA #$007F
    kit_wr16(cpu, kit_abs(cpu, 0x06A7), cpu->a);                      // $00:BC05  STA $06A7
    kit_lda16<kNoFlags>(cpu, 0x0001);                                 // $00:BC08  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x06A8), cpu->a);                      // $00:BC0B  STA $06A8
    kit_lda16<kNoFlags>(cpu, 0x0018);                                 // $00:BC0E  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x06A9), cpu->a);                      // $00:BC11  STA $06A9
    kit_lda16<kNoFlags>(cpu, 0x0001);                                 // $00:BC14  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x06AA), cpu->a);                      // $00:BC17  STA $06AA
    kit_wr16(cpu, kit_abs(cpu, 0x06AB), cpu->a);                      // $00:BC1A  STA $06AB
    kit_lda16(cpu, 0x0001);                                           // $00:BC1D  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x06AC), cpu->a);                      // $00:BC20  STA $06AC
    kit_wr16(cpu, kit_abs(cpu, 0x06AD), 0);                           // $00:BC23  STZ $06AD
    kit_sep(cpu, 0x20);                                               // $00:BC26  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0500);                                 // $00:BC28  LDX #$0500
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                      // $00:BC2B  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x0687);                                 // $00:BC2E  LDX #$0687
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                      // $00:BC31  STX $4322
    kit_wr8(cpu, kit_abs(cpu, 0x4324), 0);                            // $00:BC34  STZ $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                            // $00:BC37  STZ $4327
    kit_ldx16<kNoFlags>(cpu, 0x3100);                                 // $00:BC3A  LDX #$3100
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x);                      // $00:BC3D  STX $4330
    kit_ldx16<kNoFlags>(cpu, 0x0697);                                 // $00:BC40  LDX #$0697
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x);                      // $00:BC43  STX $4332
    kit_wr8(cpu, kit_abs(cpu, 0x4334), 0);                            // $00:BC46  STZ $4334
    kit_wr8(cpu, kit_abs(cpu, 0x4337), 0);                            // $00:BC49  STZ $4337
    kit_ldx16<kNoFlags>(cpu, 0x2D00);                                 // $00:BC4C  LDX #$2D00
    kit_wr16(cpu, kit_abs(cpu, 0x4340), cpu->x);                      // $00:BC4F  STX $4340
    kit_ldx16<kNoFlags>(cpu, 0x06A7);                                 // $00:BC52  LDX #$06A7
    kit_wr16(cpu, kit_abs(cpu, 0x4342), cpu->x);                      // $00:BC55  STX $4342
    kit_wr8(cpu, kit_abs(cpu, 0x4344), 0);                            // $00:BC58  STZ $4344
    kit_wr8(cpu, kit_abs(cpu, 0x4347), 0);                            // $00:BC5B  STZ $4347
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));      // $00:BC5E  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                    // $00:BC61  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                       // $00:BC63  STA $2103
    kit_lda8(cpu, 0x01);                                              // $00:BC66  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                       // $00:BC68  STA $420D
    kit_rep(cpu, 0x20);                                               // $00:BC6B  REP #$20
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1DFD));                   // $00:BC6D  INC $1DFD
    kit_lda16<kNoFlags>(cpu, 0x0001);                                 // $00:BC70  LDA #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0x00BBBA, 0x32), cpu->a);             // $00:BC73  STA $32
    kit_lda16(cpu, 0xBC7B);                                           // $00:BC75  LDA #$BC7B
    goto block_C1C9;                                                  // $00:BC78  JMP $C1C9

block_C1C9:
    KIT_BLOCK(0x00C1C9, kit_cycles(kW16, kW16, {0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xAD}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x00C1C9, 0x1C), cpu->a);             // $00:C1C9  STA $1C
    kit_sep(cpu, 0x20);                                               // $00:C1CB  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210)));      // $00:C1CD  LDA $4210

block_C1D0:
    KIT_BLOCK(0x00C1D0, kit_cycles(kW8, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210)));      // $00:C1D0  LDA $4210
    kit_and8(cpu, 0x80);                                              // $00:C1D3  AND #$80
    if (kit_branch(cpu, 0x00C1D0, !cpu->flag_z)) goto block_C1D0;     // $00:C1D5  BNE $C1D0

    KIT_BLOCK(0x00C1D7, kit_cycles(kW8, kW16, {0xE2, 0xA9, 0x8D, 0x9C, 0xCB}));
    kit_sep(cpu, 0x20);                                               // $00:C1D7  SEP #$20
    kit_lda8(cpu, 0xB1);                                              // $00:C1D9  LDA #$B1
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                       // $00:C1DB  STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x4016), 0);                            // $00:C1DE  STZ $4016
    KIT_WAI(0x00C1E2);                                                // $00:C1E1  WAI
}
