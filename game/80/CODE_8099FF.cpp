// Pause-check entry of CODE_809A02: the paused frame continues in the pause
// handler (a tail jump, so its RTS ends the frame).
// extent: $80:99FF-$9A01, the routine's stated addresses, up to the next label CODE_809A02
//
// precision: instruction
//
//   $80:99FF  4C FF 9A     JMP $9AFF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8099FF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8099FF_M0X0", 0x8099FF);

    KIT_BLOCK(0x8099FF, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_809AFF, 0x8099FF); // $80:99FF  JMP $9AFF
}
