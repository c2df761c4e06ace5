// Second half of Sprite_Despawn: frees the current sprite's VRAM block, then
// clears its type and placement index words (CODE_BDF488).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F483-$F487 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F483  A6 82        LDX $82
//   $BD:F485  20 8C F3     JSR $F38C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF483_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF483_M0X0", 0xBDF483);

    KIT_BLOCK(0xBDF483, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF483, 0x82))); // $BD:F483  LDX $82
    KIT_JSR(lbl::CODE_BDF38C, 0xBDF485);                          // $BD:F485  JSR $F38C
    KIT_JMP(lbl::CODE_BDF488, 0xBDF485);                          // falls into $BD:F488
}
