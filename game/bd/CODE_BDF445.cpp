// Off-screen check by the window test CODE_BDF78C: a sprite outside leaves
// through CODE_BDF44B (its VRAM block kept while another sprite of its type is
// alive).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F445-$F44A the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F445  20 8C F7     JSR $F78C
//   $BD:F448  B0 01        BCS $F44B
//   $BD:F44A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF445_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF445_M0X0", 0xBDF445);

    KIT_BLOCK(0xBDF445, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF78C, 0xBDF445);                                 // $BD:F445  JSR $F78C

    KIT_BLOCK(0xBDF448, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF448, cpu->flag_c)) KIT_JMP(lbl::CODE_BDF44B, 0xBDF448); // $BD:F448  BCS $F44B

    KIT_BLOCK(0xBDF44A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF44A);                                                   // $BD:F44A  RTL
}
