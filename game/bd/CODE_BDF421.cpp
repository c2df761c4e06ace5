// Off-screen check by the window test CODE_BDF78C: a sprite outside is
// despawned (Sprite_Despawn, in this long frame).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F421-$F426 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F421  20 8C F7     JSR $F78C
//   $BD:F424  B0 50        BCS $F476
//   $BD:F426  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF421_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF421_M0X0", 0xBDF421);

    KIT_BLOCK(0xBDF421, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF78C, 0xBDF421);                                 // $BD:F421  JSR $F78C

    KIT_BLOCK(0xBDF424, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF424, cpu->flag_c)) KIT_JMP(lbl::Sprite_Despawn, 0xBDF424); // $BD:F424  BCS $F476

    KIT_BLOCK(0xBDF426, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF426);                                                   // $BD:F426  RTL
}
