// Pause-check entry of CODE_80992F and CODE_809964: the paused frame continues in the pause
// handler (a tail jump, so its RTS ends the frame).
// extent: $80:992C-$992E, the routine's stated addresses, up to the next label CODE_80992F
//
// precision: instruction
//
//   $80:992C  4C FF 9A     JMP $9AFF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80992C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80992C_M0X0", 0x80992C);

    KIT_BLOCK(0x80992C, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_809AFF, 0x80992C); // $80:992C  JMP $9AFF
}
