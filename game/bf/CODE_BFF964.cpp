// Free motion by the speeds alone: a jump to Sprite_ApplyVelocity, whose RTS
// returns to the dispatcher's caller.
//
// Bytes reconstructed from the routine's steps. It has no call and no table
// jump: its stated extent, three bytes for its one jump, fixes the JMP's
// length.
// extent: $BF:F964-$F966, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F964  4C 75 B0     JMP $B075
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF964_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF964_M0X0", 0xBFF964);

    KIT_BLOCK(0xBFF964, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::Sprite_ApplyVelocity, 0xBFF964); // $BF:F964  JMP $B075
}
