// Minecart: the tilt index one down; runs on into CODE_B6A2D8.
//
// Bytes reconstructed from the routine's step; the entry of CODE_B6A2D8 fixes
// its length.
//
// free bytes: none
// stated at: $B6:A2D5 block
//
// precision: reconstructed
//
//   $B6:A2D5  DE D1 10     DEC $10D1,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A2D5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A2D5_M0X0", 0xB6A2D5);

    KIT_BLOCK(0xB6A2D5, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x10D1)); // $B6:A2D5  DEC $10D1,X
    KIT_JMP(lbl::CODE_B6A2D8, 0xB6A2D5);    // falls into $B6:A2D8
}
