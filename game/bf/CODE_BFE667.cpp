// Barrel cannon wait state: the travel step, then the frame timer $14F9
// goes down by one; in the frame it turns negative the state goes up by one
// with a timer of 3. RTL.
//
// Bytes reconstructed from the routine's steps; its call and the next
// label's address fix the lengths: with one shared RTL the steps take 20 of
// the 21 bytes, so the frames the timer stays non-negative return by an RTL
// of their own.
// free bytes: $BF:E66F-$E671 BMI to the state step over an RTL of its own for the non-negative timer (shortest)
//
// precision: reconstructed
//
//   $BF:E667  20 F1 E8     JSR $E8F1
//   $BF:E66A  A6 82        LDX $82
//   $BF:E66C  DE F9 14     DEC $14F9,X
//   $BF:E66F  30 01        BMI $E672
//   $BF:E671  6B           RTL
//   $BF:E672  FE 29 10     INC $1029,X
//   $BF:E675  A9 03 00     LDA #$0003
//   $BF:E678  9D F9 14     STA $14F9,X
//   $BF:E67B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE667_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE667_M0X0", 0xBFE667);

    KIT_BLOCK(0xBFE667, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE667);                                 // $BF:E667  JSR $E8F1

    KIT_BLOCK(0xBFE66A, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE66A, 0x82))); // $BF:E66A  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $BF:E66C  DEC $14F9,X
    if (kit_branch(cpu, 0xBFE66A, cpu->flag_n)) goto block_E672;         // $BF:E66F  BMI $E672

    KIT_BLOCK(0xBFE671, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE671);                                                   // $BF:E671  RTL

block_E672:
    KIT_BLOCK(0xBFE672, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D, 0x6B}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $BF:E672  INC $1029,X
    kit_lda16(cpu, 0x0003);                                              // $BF:E675  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:E678  STA $14F9,X
    KIT_RTL(0xBFE67B);                                                   // $BF:E67B  RTL
}
