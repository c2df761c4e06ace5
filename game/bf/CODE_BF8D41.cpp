// Hero state: an ordinary player-controlled frame with input set 2. A hit
// event taken by Player_HandleHitEvents (carry set) ends the frame at once
// with the RTL; otherwise Player_ProcessInput runs with A = 2 (its carry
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
//   $BF:8D41  20 F7 A0     JSR $A0F7
//   $BF:8D44  90 01        BCC $8D47
//   $BF:8D46  6B           RTL
//   $BF:8D47  A9 02 00     LDA #$0002
//   $BF:8D4A  20 7C B2     JSR $B27C
//   $BF:8D4D  4C 84 85     JMP $8584
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8D41_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8D41_M0X0", 0xBF8D41);

    KIT_BLOCK(0xBF8D41, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF8D41);               // $BF:8D41  JSR $A0F7

    KIT_BLOCK(0xBF8D44, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF8D44, !cpu->flag_c)) goto block_8D47; // $BF:8D44  BCC $8D47

    KIT_BLOCK(0xBF8D46, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8D46);                                            // $BF:8D46  RTL

block_8D47:
    KIT_BLOCK(0xBF8D47, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                       // $BF:8D47  LDA #$0002
    KIT_JSR(lbl::Player_ProcessInput, 0xBF8D4A);                  // $BF:8D4A  JSR $B27C

    KIT_BLOCK(0xBF8D4D, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF8584, 0xBF8D4D);                          // $BF:8D4D  JMP $8584
}
