// The hero's walk speed (Y = HeroIndex): riding a mount ($0512,Y non-zero, X =
// the mount's slot), the mount's type $0D45 gives $0300 for $0A, $0200 for $0B
// and $0200 for any other; riding nothing, hero state $1029 = $27 gives $0180
// and any other state $0200. Returns by RTS with A = the speed, X = dp $82 and
// Y unchanged.
//
// Bytes reconstructed from the routine's steps; its calls and its stated
// addresses fix the lengths. The steps take 55 of the 59 bytes up to the next
// label; the four bytes from $BF:B5AA are not part of the routine.
// free bytes: $BF:B573-$B5A9 each case's load followed by a BRA to the shared LDX $82 (shortest)
//
// precision: reconstructed
//
//   $BF:B573  B9 12 05     LDA $0512,Y
//   $BF:B576  F0 1D        BEQ $B595
//   $BF:B578  AA           TAX
//   $BF:B579  BD 45 0D     LDA $0D45,X
//   $BF:B57C  C9 0A 00     CMP #$000A
//   $BF:B57F  D0 05        BNE $B586
//   $BF:B581  A9 00 03     LDA #$0300
//   $BF:B584  80 21        BRA $B5A7
//   $BF:B586  C9 0B 00     CMP #$000B
//   $BF:B589  D0 05        BNE $B590
//   $BF:B58B  A9 00 02     LDA #$0200
//   $BF:B58E  80 17        BRA $B5A7
//   $BF:B590  A9 00 02     LDA #$0200
//   $BF:B593  80 12        BRA $B5A7
//   $BF:B595  A6 82        LDX $82
//   $BF:B597  BD 29 10     LDA $1029,X
//   $BF:B59A  C9 27 00     CMP #$0027
//   $BF:B59D  D0 05        BNE $B5A4
//   $BF:B59F  A9 80 01     LDA #$0180
//   $BF:B5A2  80 03        BRA $B5A7
//   $BF:B5A4  A9 00 02     LDA #$0200
//   $BF:B5A7  A6 82        LDX $82
//   $BF:B5A9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB573_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB573_M0X0", 0xBFB573);

    KIT_BLOCK(0xBFB573, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB573, 0x0512))); // $BF:B573  LDA $0512,Y
    if (kit_branch(cpu, 0xBFB573, cpu->flag_z)) goto block_B595;         // $BF:B576  BEQ $B595

    KIT_BLOCK(0xBFB578, kit_cycles(kW16, kW16, {0xAA, 0xBD, 0xC9, 0xD0}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:B578  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB578, 0x0D45))); // $BF:B579  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000A);                             // $BF:B57C  CMP #$000A
    if (kit_branch(cpu, 0xBFB578, !cpu->flag_z)) goto block_B586;        // $BF:B57F  BNE $B586

    KIT_BLOCK(0xBFB581, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0300);                                              // $BF:B581  LDA #$0300
    goto block_B5A7;                                                     // $BF:B584  BRA $B5A7

block_B586:
    KIT_BLOCK(0xBFB586, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000B);                             // $BF:B586  CMP #$000B
    if (kit_branch(cpu, 0xBFB586, !cpu->flag_z)) goto block_B590;        // $BF:B589  BNE $B590

    KIT_BLOCK(0xBFB58B, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);                                              // $BF:B58B  LDA #$0200
    goto block_B5A7;                                                     // $BF:B58E  BRA $B5A7

block_B590:
    KIT_BLOCK(0xBFB590, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);                                              // $BF:B590  LDA #$0200
    goto block_B5A7;                                                     // $BF:B593  BRA $B5A7

block_B595:
    KIT_BLOCK(0xBFB595, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB595, 0x82))); // $BF:B595  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB595, 0x1029))); // $BF:B597  LDA $1029,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0027);                             // $BF:B59A  CMP #$0027
    if (kit_branch(cpu, 0xBFB595, !cpu->flag_z)) goto block_B5A4;        // $BF:B59D  BNE $B5A4

    KIT_BLOCK(0xBFB59F, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0180);                                              // $BF:B59F  LDA #$0180
    goto block_B5A7;                                                     // $BF:B5A2  BRA $B5A7

block_B5A4:
    KIT_BLOCK(0xBFB5A4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $BF:B5A4  LDA #$0200

block_B5A7:
    KIT_BLOCK(0xBFB5A7, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB5A7, 0x82)));        // $BF:B5A7  LDX $82
    KIT_RTS(0xBFB5A9);                                                   // $BF:B5A9  RTS
}
