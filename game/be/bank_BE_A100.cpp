// Contact test of a hero animation frame (script callback): the current
// sprite's box is built from hitbox record $13 (CODE_BBA4C8), and the
// contact reaction CODE_B88001 runs with the collision-class mask 1 (a long
// jump: its RTL returns to the call command). The contact latch is left
// alone.
//
// Bytes reconstructed from the routine's steps; its call and jump sites
// fix the instruction lengths.
//
// free bytes: none
// stated at: $BE:A100 block
// stated at: $BE:A103 JSL CODE_BBA4C8
// stated at: $BE:A107 block
// stated at: $BE:A10A JML CODE_B88001
//
// precision: reconstructed
//
//   $BE:A100  A9 13 00     LDA #$0013
//   $BE:A103  22 C8 A4 BB  JSL $BB:A4C8
//   $BE:A107  A9 01 00     LDA #$0001
//   $BE:A10A  5C 01 80 B8  JML $B8:8001
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A100_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A100_M0X0", 0xBEA100);

    KIT_BLOCK(0xBEA100, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0013);              // $BE:A100  LDA #$0013
    KIT_JSL(lbl::CODE_BBA4C8, 0xBEA103); // $BE:A103  JSL $BB:A4C8

    KIT_BLOCK(0xBEA107, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0001);              // $BE:A107  LDA #$0001
    KIT_JML(lbl::CODE_B88001, 0xBEA10A); // $BE:A10A  JML $B8:8001
}
