// Two-player exchange, save: direct page $3E-$49, WRAM $056F-$0686 and the
// map progress table into the current player's 548-byte state block in bank
// $7F, one byte at a time through the WRAM port.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:9306 $3E direct page, not absolute $003E (shortest)
//
// precision: reconstructed
//
//   $B8:92FE  20 33 93     JSR $9333
//   $B8:9301  E2 20        SEP #$20
//   $B8:9303  A2 00 00     LDX #$0000
//   $B8:9306  B5 3E        LDA $3E,X
//   $B8:9308  8D 80 21     STA $2180
//   $B8:930B  E8           INX
//   $B8:930C  E0 0C 00     CPX #$000C
//   $B8:930F  D0 F5        BNE $9306
//   $B8:9311  A2 00 00     LDX #$0000
//   $B8:9314  BD 6F 05     LDA $056F,X
//   $B8:9317  8D 80 21     STA $2180
//   $B8:931A  E8           INX
//   $B8:931B  E0 18 01     CPX #$0118
//   $B8:931E  D0 F4        BNE $9314
//   $B8:9320  A2 00 00     LDX #$0000
//   $B8:9323  BF FC F9 7E  LDA $7E:F9FC,X
//   $B8:9327  8D 80 21     STA $2180
//   $B8:932A  E8           INX
//   $B8:932B  E0 00 01     CPX #$0100
//   $B8:932E  D0 F3        BNE $9323
//   $B8:9330  C2 20        REP #$20
//   $B8:9332  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B892FE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B892FE_M0X0", 0xB892FE);

    KIT_BLOCK(0xB892FE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89333, 0xB892FE);                                 // $B8:92FE  JSR $9333

    KIT_BLOCK(0xB89301, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2}));
    kit_sep(cpu, 0x20);                                                  // $B8:9301  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:9303  LDX #$0000

block_9306:
    KIT_BLOCK(0xB89306, kit_cycles(kW8, kW16, {0xB5, 0x8D, 0xE8, 0xE0, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_x_c(cpu, 0xB89306, 0x3E))); // $B8:9306  LDA $3E,X
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:9308  STA $2180
    kit_inx16<kNoFlags>(cpu);                                            // $B8:930B  INX
    kit_cpx16<kFlagZ>(cpu, 0x000C);                                      // $B8:930C  CPX #$000C
    if (kit_branch(cpu, 0xB89306, !cpu->flag_z)) goto block_9306;        // $B8:930F  BNE $9306

    KIT_BLOCK(0xB89311, kit_cycles(kW8, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:9311  LDX #$0000

block_9314:
    KIT_BLOCK(0xB89314, kit_cycles(kW8, kW16, {0xBD, 0x8D, 0xE8, 0xE0, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB89314, 0x056F))); // $B8:9314  LDA $056F,X
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:9317  STA $2180
    kit_inx16<kNoFlags>(cpu);                                            // $B8:931A  INX
    kit_cpx16<kFlagZ>(cpu, 0x0118);                                      // $B8:931B  CPX #$0118
    if (kit_branch(cpu, 0xB89314, !cpu->flag_z)) goto block_9314;        // $B8:931E  BNE $9314

    KIT_BLOCK(0xB89320, kit_cycles(kW8, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:9320  LDX #$0000

block_9323:
    KIT_BLOCK(0xB89323, kit_cycles(kW8, kW16, {0xBF, 0x8D, 0xE8, 0xE0, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EF9FC)));    // $B8:9323  LDA $7E:F9FC,X
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:9327  STA $2180
    kit_inx16<kNoFlags>(cpu);                                            // $B8:932A  INX
    kit_cpx16(cpu, 0x0100);                                              // $B8:932B  CPX #$0100
    if (kit_branch(cpu, 0xB89323, !cpu->flag_z)) goto block_9323;        // $B8:932E  BNE $9323

    KIT_BLOCK(0xB89330, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);                                                  // $B8:9330  REP #$20
    KIT_RTS(0xB89332);                                                   // $B8:9332  RTS
}
