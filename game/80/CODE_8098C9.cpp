// Pause-check entry of CODE_8098CC and CODE_8098FC: the paused frame continues in the pause
// handler (a tail jump, so its RTS ends the frame).
// extent: $80:98C9-$98CB, the routine's stated addresses, up to the next label CODE_8098CC
//
// precision: instruction
//
//   $80:98C9  4C FF 9A     JMP $9AFF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8098C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8098C9_M0X0", 0x8098C9);

    KIT_BLOCK(0x8098C9, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_809AFF, 0x8098C9); // $80:98C9  JMP $9AFF
}
