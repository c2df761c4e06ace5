// Grouped bunch, first frame: the lifetime start (240, state + 1, first
// tick; its N not tested), then the waiting frame of CODE_BFD7CD
// (fall-through).
//
// free bytes: none
// stated at: $BF:D7C9 block
// stated at: $BF:D7C9 JSL CODE_BFD823
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the next label at $D7CD
// fixes the instruction length.
//
//   $BF:D7C9  22 23 D8 BF  JSL $BF:D823
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD7C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD7C9_M0X0", 0xBFD7C9);

    KIT_BLOCK(0xBFD7C9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD823, 0xBFD7C9); // $BF:D7C9  JSL $BF:D823
    KIT_JMP(lbl::CODE_BFD7CD, 0xBFD7C9); // falls into $BF:D7CD
}
