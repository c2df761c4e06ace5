// Last step of a sprite main routine, entered by a long jump with its
// caller's JSL frame: the one-sided band test CODE_BDF85B; inside it returns
// by RTL, outside the slot is released through Sprite_Despawn, which returns
// to the same caller. The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BD:F852 block
// stated at: $BD:F855 block
// stated at: $BD:F857 block
// stated at: $BD:F85A block
// stated at: $BD:F85A RTL
//
// precision: reconstructed
//
//   $BD:F852  20 5B F8     JSR $F85B
//   $BD:F855  90 03        BCC $F85A
//   $BD:F857  4C 76 F4     JMP $F476
//   $BD:F85A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF852_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF852_M0X0", 0xBDF852);

    KIT_BLOCK(0xBDF852, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF85B, 0xBDF852);                          // $BD:F852  JSR $F85B

    KIT_BLOCK(0xBDF855, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBDF855, !cpu->flag_c)) goto block_F85A; // $BD:F855  BCC $F85A

    KIT_BLOCK(0xBDF857, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::Sprite_Despawn, 0xBDF857);                       // $BD:F857  JMP $F476

block_F85A:
    KIT_BLOCK(0xBDF85A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF85A);                                            // $BD:F85A  RTL
}
