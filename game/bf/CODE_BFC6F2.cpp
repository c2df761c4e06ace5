// Plain contact test: builds the current sprite's box (Sprite_ComputeHitbox)
// and searches for an overlap with the active hero (CODE_BBA574, mask 1).
// No overlap: carry clear. Overlap: continues in the contact handler
// CODE_BFC745 (branch; its RTS ends this routine, carry set).
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: $BF:C701 BRA, not JMP (shortest)
// stated at: $BF:C6F2 block
// stated at: $BF:C6F2 JSL Sprite_ComputeHitbox
// stated at: $BF:C6F6 block
// stated at: $BF:C6F9 JSL CODE_BBA574
// stated at: $BF:C6FD block
// stated at: $BF:C6FF block
// stated at: $BF:C700 RTS
// stated at: $BF:C701 block
//
// precision: reconstructed
//
//   $BF:C6F2  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:C6F6  A9 01 00     LDA #$0001
//   $BF:C6F9  22 74 A5 BB  JSL $BB:A574
//   $BF:C6FD  B0 02        BCS $C701
//   $BF:C6FF  18           CLC
//   $BF:C700  60           RTS
//   $BF:C701  80 42        BRA $C745
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC6F2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC6F2_M0X0", 0xBFC6F2);

    KIT_BLOCK(0xBFC6F2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFC6F2);                // $BF:C6F2  JSL $BB:A4D5

    KIT_BLOCK(0xBFC6F6, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                      // $BF:C6F6  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xBFC6F9);                         // $BF:C6F9  JSL $BB:A574

    KIT_BLOCK(0xBFC6FD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFC6FD, cpu->flag_c)) goto block_C701; // $BF:C6FD  BCS $C701

    KIT_BLOCK(0xBFC6FF, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                // $BF:C6FF  CLC
    KIT_RTS(0xBFC700);                                           // $BF:C700  RTS

block_C701:
    KIT_BLOCK(0xBFC701, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BFC745, 0xBFC701);                         // $BF:C701  BRA $C745
}
