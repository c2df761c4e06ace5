// Item display state 4, the single banana: one animation tick, the hitbox and the overlap test
// with mask $0041; on a touch the collected-banana effect (CODE_BFD862, X = CurrentSpriteSlot) and
// the slot is freed (Sprite_Despawn). RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D56D) fixes their length.
// free bytes: $B6:D562-$D563 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D551  22 E1 80 BE  JSL $BE:80E1
//   $B6:D555  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D559  A9 41 00     LDA #$0041
//   $B6:D55C  22 74 A5 BB  JSL $BB:A574
//   $B6:D560  90 0A        BCC $D56C
//   $B6:D562  A6 82        LDX $82
//   $B6:D564  22 62 D8 BF  JSL $BF:D862
//   $B6:D568  22 76 F4 BD  JSL $BD:F476
//   $B6:D56C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D551_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D551_M0X0", 0xB6D551);

    KIT_BLOCK(0xB6D551, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6D551);                         // $B6:D551  JSL $BE:80E1

    KIT_BLOCK(0xB6D555, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6D555);                 // $B6:D555  JSL $BB:A4D5

    KIT_BLOCK(0xB6D559, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                       // $B6:D559  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6D55C);                          // $B6:D55C  JSL $BB:A574

    KIT_BLOCK(0xB6D560, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D560, !cpu->flag_c)) goto block_D56C; // $B6:D560  BCC $D56C

    KIT_BLOCK(0xB6D562, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D562, 0x82))); // $B6:D562  LDX $82
    KIT_JSL(lbl::CODE_BFD862, 0xB6D564);                          // $B6:D564  JSL $BF:D862

    KIT_BLOCK(0xB6D568, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xB6D568);                       // $B6:D568  JSL $BD:F476

block_D56C:
    KIT_BLOCK(0xB6D56C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D56C);                                            // $B6:D56C  RTL
}
