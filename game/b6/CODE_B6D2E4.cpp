// Item-cycling state of the minigame barrel (Y = the barrel): while the controller's
// MinigameResult (the signal word) is not 0 a branch to CODE_B6D32D; otherwise the barrel's hitbox
// (Sprite_ComputeHitbox) is tested against the active hero with mask 1 (CODE_BBA574): a touch
// branches to CODE_B6D31E, else it runs into the item timer CODE_B6D2F9.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D2F9) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D2E4  BE 75 13     LDX $1375,Y
//   $B6:D2E7  BD 09 12     LDA $1209,X
//   $B6:D2EA  D0 41        BNE $D32D
//   $B6:D2EC  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D2F0  A9 01 00     LDA #$0001
//   $B6:D2F3  22 74 A5 BB  JSL $BB:A574
//   $B6:D2F7  B0 25        BCS $D31E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D2E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D2E4_M0X0", 0xB6D2E4);

    KIT_BLOCK(0xB6D2E4, kit_cycles(kW16, kW16, {0xBE, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D2E4, 0x1375))); // $B6:D2E4  LDX $1375,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D2E4, 0x1209)));  // $B6:D2E7  LDA $1209,X
    if (kit_branch(cpu, 0xB6D2E4, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6D32D, 0xB6D2EA); // $B6:D2EA  BNE $D32D

    KIT_BLOCK(0xB6D2EC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6D2EC);                        // $B6:D2EC  JSL $BB:A4D5

    KIT_BLOCK(0xB6D2F0, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $B6:D2F0  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xB6D2F3);                                 // $B6:D2F3  JSL $BB:A574

    KIT_BLOCK(0xB6D2F7, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6D2F7, cpu->flag_c)) KIT_JMP(lbl::CODE_B6D31E, 0xB6D2F7); // $B6:D2F7  BCS $D31E
    KIT_JMP(lbl::CODE_B6D2F9, 0xB6D2F7);                                 // falls into $B6:D2F9
}
