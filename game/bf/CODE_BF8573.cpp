// Hero motion step with gravity: the gravity step of the hero in dp $82,
// then the motion step of CODE_BF8576 (fall-through), whose RTL returns to
// the caller.
//
// free bytes: none
// stated at: $BF:8573 block
// stated at: $BF:8573 JSR CODE_BFAF38
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps (its call site $8573 and
// the next label at $8576).
//
//   $BF:8573  20 38 AF     JSR $AF38
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8573_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8573_M0X0", 0xBF8573);

    KIT_BLOCK(0xBF8573, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF38, 0xBF8573); // $BF:8573  JSR $AF38
    KIT_JMP(lbl::CODE_BF8576, 0xBF8573); // falls into $BF:8576
}
