// Letter display state: fly home. One movement step; in the first frame
// that finds the display on its home word: state 1, its letter bit ORed
// into the letter flags and, when that completes the four letters, the
// byte $90 stored at $057F (the 8-bit section, $D56D-$D575, lies inside
// one block, so no yield stops in 8-bit mode) and a life added. RTL.
//
// free bytes: none
// stated at: $BF:D551 block
// stated at: $BF:D551 JSR CODE_BFD5FB
// stated at: $BF:D554 block
// stated at: $BF:D556 block
// stated at: $BF:D56D block
// stated at: $BF:D56D SEP
// stated at: $BF:D574 REP
// stated at: $BF:D576 JSL CODE_B6A84B
// stated at: $BF:D57A block
// stated at: $BF:D57A RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call sites
// ($D551, $D576) and the SEP/REP at $D56D/$D574 fix every instruction
// length.
//
//   $BF:D551  20 FB D5     JSR $D5FB
//   $BF:D554  10 24        BPL $D57A
//   $BF:D556  A9 01 00     LDA #$0001
//   $BF:D559  9D 29 10     STA $1029,X
//   $BF:D55C  BD E9 13     LDA $13E9,X
//   $BF:D55F  0D 7F 05     ORA $057F
//   $BF:D562  8D 7F 05     STA $057F
//   $BF:D565  29 0F 00     AND #$000F
//   $BF:D568  C9 0F 00     CMP #$000F
//   $BF:D56B  D0 0D        BNE $D57A
//   $BF:D56D  E2 20        SEP #$20
//   $BF:D56F  A9 90        LDA #$90
//   $BF:D571  8D 7F 05     STA $057F
//   $BF:D574  C2 20        REP #$20
//   $BF:D576  22 4B A8 B6  JSL $B6:A84B
//   $BF:D57A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD551_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD551_M0X0", 0xBFD551);

    KIT_BLOCK(0xBFD551, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD5FB, 0xBFD551);                                 // $BF:D551  JSR $D5FB

    KIT_BLOCK(0xBFD554, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFD554, !cpu->flag_n)) goto block_D57A;        // $BF:D554  BPL $D57A

    KIT_BLOCK(0xBFD556, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x0D, 0x8D, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:D556  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D559  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD556, 0x13E9))); // $BF:D55C  LDA $13E9,X
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F)));       // $BF:D55F  ORA $057F
    kit_wr16(cpu, kit_abs(cpu, 0x057F), cpu->a);                         // $BF:D562  STA $057F
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $BF:D565  AND #$000F
    kit_cmp16(cpu, 0x000F);                                              // $BF:D568  CMP #$000F
    if (kit_branch(cpu, 0xBFD556, !cpu->flag_z)) goto block_D57A;        // $BF:D56B  BNE $D57A

    KIT_BLOCK(0xBFD56D, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x22}));
    kit_sep(cpu, 0x20);                                                  // $BF:D56D  SEP #$20
    kit_lda8(cpu, 0x90);                                                 // $BF:D56F  LDA #$90
    kit_wr8(cpu, kit_abs(cpu, 0x057F), cpu->a);                          // $BF:D571  STA $057F
    kit_rep(cpu, 0x20);                                                  // $BF:D574  REP #$20
    KIT_JSL(lbl::CODE_B6A84B, 0xBFD576);                                 // $BF:D576  JSL $B6:A84B

block_D57A:
    KIT_BLOCK(0xBFD57A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD57A);                                                   // $BF:D57A  RTL
}
