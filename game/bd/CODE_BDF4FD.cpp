// Release of the current sprite with its placement flag byte: jumps to
// CODE_BDF6A9.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F4FD-$F4FF the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F4FD  4C A9 F6     JMP $F6A9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF4FD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF4FD_M0X0", 0xBDF4FD);

    KIT_BLOCK(0xBDF4FD, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDF6A9, 0xBDF4FD); // $BD:F4FD  JMP $F6A9
}
