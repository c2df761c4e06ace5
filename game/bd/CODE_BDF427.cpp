// Off-screen check by the window test CODE_BDF78C: a sprite outside has its
// placement entry marked used for good (CODE_BCBC37), then is despawned.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F427-$F430 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BD:F431 JML to Sprite_Despawn as the step names it, not JMP (mnemonic)
//
// precision: reconstructed
//
//   $BD:F427  20 8C F7     JSR $F78C
//   $BD:F42A  B0 01        BCS $F42D
//   $BD:F42C  6B           RTL
//   $BD:F42D  22 37 BC BC  JSL $BC:BC37
//   $BD:F431  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF427_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF427_M0X0", 0xBDF427);

    KIT_BLOCK(0xBDF427, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF78C, 0xBDF427);                         // $BD:F427  JSR $F78C

    KIT_BLOCK(0xBDF42A, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF42A, cpu->flag_c)) goto block_F42D; // $BD:F42A  BCS $F42D

    KIT_BLOCK(0xBDF42C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF42C);                                           // $BD:F42C  RTL

block_F42D:
    KIT_BLOCK(0xBDF42D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xBDF42D);                         // $BD:F42D  JSL $BC:BC37

    KIT_BLOCK(0xBDF431, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xBDF431);                      // $BD:F431  JML $BD:F476
}
