// Off-screen check by the window test CODE_BDF78C: a sprite outside loses its
// type and placement index words only (CODE_BDF488); its palette entry and
// VRAM block stay held.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F43B-$F444 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F43B  20 8C F7     JSR $F78C
//   $BD:F43E  90 04        BCC $F444
//   $BD:F440  22 88 F4 BD  JSL $BD:F488
//   $BD:F444  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF43B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF43B_M0X0", 0xBDF43B);

    KIT_BLOCK(0xBDF43B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF78C, 0xBDF43B);                          // $BD:F43B  JSR $F78C

    KIT_BLOCK(0xBDF43E, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBDF43E, !cpu->flag_c)) goto block_F444; // $BD:F43E  BCC $F444

    KIT_BLOCK(0xBDF440, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF488, 0xBDF440);                          // $BD:F440  JSL $BD:F488

block_F444:
    KIT_BLOCK(0xBDF444, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF444);                                            // $BD:F444  RTL
}
