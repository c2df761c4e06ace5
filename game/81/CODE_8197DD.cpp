// Sets up the three-layer parallax of its entrances: HDMA channel 2 in mode 2
// to BG2HOFS from $7F:0390, channel 5 in mode 3 to BG1HOFS/BG1VOFS from
// $7F:0200, channel 6 in mode 3 to BG3HOFS/BG3VOFS from $7F:02C8 (DMAPn and
// BBADn as one word from X, A1Tn as a word, A1Bn = $7F and DASBn = 0 with 8-bit
// A). It copies the 100-byte band image at $81:9855 into the four band and
// wave buffers ($7F:0200, $0264, $02C8, $032C), gives every entry of
// ParallaxLineScrollTable the line count 1 (the word $0001 at $7F:0390 + 3k,
// so the high scroll byte is left alone) and ends it with $0000 at $7F:0630.
// No channel is enabled here. Returns A = 0, X = $02A0.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: none
// extent: $81:97DD-$9854, the routine's stated addresses
// stated at: $81:97DD block
// stated at: $81:9820 block
// stated at: $81:983B block
// stated at: $81:9841 block
// stated at: $81:984D block
// stated at: $81:9854 RTL
//
// precision: reconstructed
//
//   $81:97DD  E2 20        SEP #$20                // cycles 87
//   $81:97DF  A2 02 0F     LDX #$0F02
//   $81:97E2  8E 20 43     STX $4320
//   $81:97E5  A2 90 03     LDX #$0390
//   $81:97E8  8E 22 43     STX $4322
//   $81:97EB  A9 7F        LDA #$7F
//   $81:97ED  8D 24 43     STA $4324
//   $81:97F0  9C 27 43     STZ $4327
//   $81:97F3  A2 03 0D     LDX #$0D03
//   $81:97F6  8E 50 43     STX $4350
//   $81:97F9  A2 00 02     LDX #$0200
//   $81:97FC  8E 52 43     STX $4352
//   $81:97FF  A9 7F        LDA #$7F
//   $81:9801  8D 54 43     STA $4354
//   $81:9804  9C 57 43     STZ $4357
//   $81:9807  A2 03 11     LDX #$1103
//   $81:980A  8E 60 43     STX $4360
//   $81:980D  A2 C8 02     LDX #$02C8
//   $81:9810  8E 62 43     STX $4362
//   $81:9813  A9 7F        LDA #$7F
//   $81:9815  8D 64 43     STA $4364
//   $81:9818  9C 67 43     STZ $4367
//   $81:981B  C2 20        REP #$20
//   $81:981D  A2 00 00     LDX #$0000
//   $81:9820  BF 55 98 81  LDA $81:9855,X          // cycles 39
//   $81:9824  9F 00 02 7F  STA $7F:0200,X
//   $81:9828  9F 64 02 7F  STA $7F:0264,X
//   $81:982C  9F C8 02 7F  STA $7F:02C8,X
//   $81:9830  9F 2C 03 7F  STA $7F:032C,X
//   $81:9834  E8           INX
//   $81:9835  E8           INX
//   $81:9836  E0 64 00     CPX #$0064
//   $81:9839  D0 E5        BNE $9820
//   $81:983B  A2 00 00     LDX #$0000              // cycles 6
//   $81:983E  A9 01 00     LDA #$0001
//   $81:9841  9F 90 03 7F  STA $7F:0390,X          // cycles 17
//   $81:9845  E8           INX
//   $81:9846  E8           INX
//   $81:9847  E8           INX
//   $81:9848  E0 A0 02     CPX #$02A0
//   $81:984B  D0 F4        BNE $9841
//   $81:984D  A9 00 00     LDA #$0000              // cycles 15
//   $81:9850  9F 90 03 7F  STA $7F:0390,X
//   $81:9854  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8197DD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8197DD_M0X0", 0x8197DD);

    KIT_BLOCK(0x8197DD, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA2}));
    kit_sep(cpu, 0x20);                                                 // $81:97DD  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0F02);                                   // $81:97DF  LDX #$0F02
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                        // $81:97E2  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x0390);                                   // $81:97E5  LDX #$0390
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                        // $81:97E8  STX $4322
    kit_lda8<kNoFlags>(cpu, 0x7F);                                      // $81:97EB  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4324), cpu->a);                         // $81:97ED  STA $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                              // $81:97F0  STZ $4327
    kit_ldx16<kNoFlags>(cpu, 0x0D03);                                   // $81:97F3  LDX #$0D03
    kit_wr16(cpu, kit_abs(cpu, 0x4350), cpu->x);                        // $81:97F6  STX $4350
    kit_ldx16<kNoFlags>(cpu, 0x0200);                                   // $81:97F9  LDX #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4352), cpu->x);                        // $81:97FC  STX $4352
    kit_lda8<kNoFlags>(cpu, 0x7F);                                      // $81:97FF  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4354), cpu->a);                         // $81:9801  STA $4354
    kit_wr8(cpu, kit_abs(cpu, 0x4357), 0);                              // $81:9804  STZ $4357
    kit_ldx16<kNoFlags>(cpu, 0x1103);                                   // $81:9807  LDX #$1103
    kit_wr16(cpu, kit_abs(cpu, 0x4360), cpu->x);                        // $81:980A  STX $4360
    kit_ldx16<kNoFlags>(cpu, 0x02C8);                                   // $81:980D  LDX #$02C8
    kit_wr16(cpu, kit_abs(cpu, 0x4362), cpu->x);                        // $81:9810  STX $4362
    kit_lda8(cpu, 0x7F);                                                // $81:9813  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4364), cpu->a);                         // $81:9815  STA $4364
    kit_wr8(cpu, kit_abs(cpu, 0x4367), 0);                              // $81:9818  STZ $4367
    kit_rep(cpu, 0x20);                                                 // $81:981B  REP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $81:981D  LDX #$0000

block_9820:
    KIT_BLOCK(0x819820, kit_cycles(kW16, kW16, {0xBF, 0x9F, 0x9F, 0x9F, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x819855))); // $81:9820  LDA $81:9855,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                   // $81:9824  STA $7F:0200,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0264), cpu->a);                   // $81:9828  STA $7F:0264,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F02C8), cpu->a);                   // $81:982C  STA $7F:02C8,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F032C), cpu->a);                   // $81:9830  STA $7F:032C,X
    kit_inx16<kNoFlags>(cpu);                                           // $81:9834  INX
    kit_inx16<kNoFlags>(cpu);                                           // $81:9835  INX
    kit_cpx16<kFlagZ>(cpu, 0x0064);                                     // $81:9836  CPX #$0064
    if (kit_branch(cpu, 0x819820, !cpu->flag_z)) goto block_9820;       // $81:9839  BNE $9820

    KIT_BLOCK(0x81983B, kit_cycles(kW16, kW16, {0xA2, 0xA9}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $81:983B  LDX #$0000
    kit_lda16<kNoFlags>(cpu, 0x0001);                                   // $81:983E  LDA #$0001

block_9841:
    KIT_BLOCK(0x819841, kit_cycles(kW16, kW16, {0x9F, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0390), cpu->a);                   // $81:9841  STA $7F:0390,X
    kit_inx16<kNoFlags>(cpu);                                           // $81:9845  INX
    kit_inx16<kNoFlags>(cpu);                                           // $81:9846  INX
    kit_inx16<kNoFlags>(cpu);                                           // $81:9847  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x02A0);                            // $81:9848  CPX #$02A0
    if (kit_branch(cpu, 0x819841, !cpu->flag_z)) goto block_9841;       // $81:984B  BNE $9841

    KIT_BLOCK(0x81984D, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0x6B}));
    kit_lda16(cpu, 0x0000);                                             // $81:984D  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0390), cpu->a);                   // $81:9850  STA $7F:0390,X
    KIT_RTL(0x819854);                                                  // $81:9854  RTL
}
