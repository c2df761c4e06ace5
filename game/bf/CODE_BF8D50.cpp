// Hero state: an ordinary player-controlled frame with input set 3. A hit
// event taken by Player_HandleHitEvents (carry set) ends the frame at once
// with the RTL; otherwise Player_ProcessInput runs with A = 3 (its carry
// is not used) and the frame ends in the full hero physics step, whose RTL
// returns to the sprite pass.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length, which leaves the carry test one short branch over
// the RTL.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:8D50  20 F7 A0     JSR $A0F7
//   $BF:8D53  90 01        BCC $8D56
//   $BF:8D55  6B           RTL
//   $BF:8D56  A9 03 00     LDA #$0003
//   $BF:8D59  20 7C B2     JSR $B27C
//   $BF:8D5C  4C 84 85     JMP $8584
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8D50_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8D50_M0X0", 0xBF8D50);

    KIT_BLOCK(0xBF8D50, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF8D50);               // $BF:8D50  JSR $A0F7

    KIT_BLOCK(0xBF8D53, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF8D53, !cpu->flag_c)) goto block_8D56; // $BF:8D53  BCC $8D56

    KIT_BLOCK(0xBF8D55, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8D55);                                            // $BF:8D55  RTL

block_8D56:
    KIT_BLOCK(0xBF8D56, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0003);                                       // $BF:8D56  LDA #$0003
    KIT_JSR(lbl::Player_ProcessInput, 0xBF8D59);                  // $BF:8D59  JSR $B27C

    KIT_BLOCK(0xBF8D5C, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF8584, 0xBF8D5C);                          // $BF:8D5C  JMP $8584
}
