// Off-screen check by the left-edge window test CODE_BDF751: a sprite outside
// is despawned (Sprite_Despawn, in this long frame).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F415-$F41A the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F415  20 51 F7     JSR $F751
//   $BD:F418  B0 5C        BCS $F476
//   $BD:F41A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF415_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF415_M0X0", 0xBDF415);

    KIT_BLOCK(0xBDF415, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF751, 0xBDF415);                                 // $BD:F415  JSR $F751

    KIT_BLOCK(0xBDF418, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF418, cpu->flag_c)) KIT_JMP(lbl::Sprite_Despawn, 0xBDF418); // $BD:F418  BCS $F476

    KIT_BLOCK(0xBDF41A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF41A);                                                   // $BD:F41A  RTL
}
