// Off-screen check by the window test CODE_BDF6FF: a sprite outside is
// despawned (Sprite_Despawn, in this long frame).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F41B-$F420 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F41B  20 FF F6     JSR $F6FF
//   $BD:F41E  B0 56        BCS $F476
//   $BD:F420  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF41B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF41B_M0X0", 0xBDF41B);

    KIT_BLOCK(0xBDF41B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF6FF, 0xBDF41B);                                 // $BD:F41B  JSR $F6FF

    KIT_BLOCK(0xBDF41E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF41E, cpu->flag_c)) KIT_JMP(lbl::Sprite_Despawn, 0xBDF41E); // $BD:F41E  BCS $F476

    KIT_BLOCK(0xBDF420, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF420);                                                   // $BD:F420  RTL
}
