// Placement handling of the current sprite: X = CurrentSpriteSlot, then
// CODE_BDF502.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F500-$F501 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F500  A6 82        LDX $82
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF500_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF500_M0X0", 0xBDF500);

    KIT_BLOCK(0xBDF500, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF500, 0x82))); // $BD:F500  LDX $82
    KIT_JMP(lbl::CODE_BDF502, 0xBDF500);                          // falls into $BD:F502
}
