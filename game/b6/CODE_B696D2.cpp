// Solid-object contact with the active hero (JSR; the object in CurrentSpriteSlot): the object's
// hitbox, then the overlap test of the active hero (CODE_BBA64A, mask $0040, the hero's box from
// the record at $BB:A534); carry clear returns at once; carry set runs the sideways push
// CODE_B695E8 (X = the hero) and returns with its carry.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:96E6) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:96D2  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:96D6  A9 40 00     LDA #$0040
//   $B6:96D9  A0 34 A5     LDY #$A534
//   $B6:96DC  22 4A A6 BB  JSL $BB:A64A
//   $B6:96E0  90 03        BCC $96E5
//   $B6:96E2  20 E8 95     JSR $95E8
//   $B6:96E5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B696D2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B696D2_M0X0", 0xB696D2);

    KIT_BLOCK(0xB696D2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB696D2);                 // $B6:96D2  JSL $BB:A4D5

    KIT_BLOCK(0xB696D6, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0040);                             // $B6:96D6  LDA #$0040
    kit_ldy16(cpu, 0xA534);                                       // $B6:96D9  LDY #$A534
    KIT_JSL(lbl::CODE_BBA64A, 0xB696DC);                          // $B6:96DC  JSL $BB:A64A

    KIT_BLOCK(0xB696E0, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB696E0, !cpu->flag_c)) goto block_96E5; // $B6:96E0  BCC $96E5

    KIT_BLOCK(0xB696E2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B695E8, 0xB696E2);                          // $B6:96E2  JSR $95E8

block_96E5:
    KIT_BLOCK(0xB696E5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB696E5);                                            // $B6:96E5  RTS
}
