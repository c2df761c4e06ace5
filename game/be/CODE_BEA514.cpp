// Ledge check of a standing hero (script callback): for a player-driven
// hero (bit 15 of $1271,X clear) the ledge probe CODE_BFAC00 runs, and
// when it reports a drop ahead (carry set) animation 10 starts.
//
// Bytes reconstructed from the routine's steps; its block, call and return
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BE:A514 block
// stated at: $BE:A519 block
// stated at: $BE:A51D block
// stated at: $BE:A51F block
// stated at: $BE:A522 JSL Player_SetAnimation
// stated at: $BE:A526 block
//
// precision: reconstructed
//
//   $BE:A514  BD 71 12     LDA $1271,X
//   $BE:A517  30 0D        BMI $A526
//   $BE:A519  22 00 AC BF  JSL $BF:AC00
//   $BE:A51D  90 07        BCC $A526
//   $BE:A51F  A9 0A 00     LDA #$000A
//   $BE:A522  22 A4 80 BE  JSL $BE:80A4
//   $BE:A526  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA514_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA514_M0X0", 0xBEA514);

    KIT_BLOCK(0xBEA514, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA514, 0x1271))); // $BE:A514  LDA $1271,X
    if (kit_branch(cpu, 0xBEA514, cpu->flag_n)) goto block_A526;        // $BE:A517  BMI $A526

    KIT_BLOCK(0xBEA519, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFAC00, 0xBEA519);                                // $BE:A519  JSL $BF:AC00

    KIT_BLOCK(0xBEA51D, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBEA51D, !cpu->flag_c)) goto block_A526;       // $BE:A51D  BCC $A526

    KIT_BLOCK(0xBEA51F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);                                             // $BE:A51F  LDA #$000A
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA522);                        // $BE:A522  JSL $BE:80A4

block_A526:
    KIT_BLOCK(0xBEA526, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA526);                                                  // $BE:A526  RTL
}
