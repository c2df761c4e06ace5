// Off-screen check by the wide window test CODE_BDF7D4: a sprite outside is
// despawned (Sprite_Despawn, in this long frame).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F435-$F43A the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F435  20 D4 F7     JSR $F7D4
//   $BD:F438  B0 3C        BCS $F476
//   $BD:F43A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF435_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF435_M0X0", 0xBDF435);

    KIT_BLOCK(0xBDF435, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF7D4, 0xBDF435);                                 // $BD:F435  JSR $F7D4

    KIT_BLOCK(0xBDF438, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF438, cpu->flag_c)) KIT_JMP(lbl::Sprite_Despawn, 0xBDF438); // $BD:F438  BCS $F476

    KIT_BLOCK(0xBDF43A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF43A);                                                   // $BD:F43A  RTL
}
