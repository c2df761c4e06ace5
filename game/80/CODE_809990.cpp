// Pause-check entry of CODE_809993, CODE_8099B7 and CODE_8099DB: the paused frame continues in the pause
// handler (a tail jump, so its RTS ends the frame).
// extent: $80:9990-$9992, the routine's stated addresses, up to the next label CODE_809993
//
// precision: instruction
//
//   $80:9990  4C FF 9A     JMP $9AFF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809990_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809990_M0X0", 0x809990);

    KIT_BLOCK(0x809990, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_809AFF, 0x809990); // $80:9990  JMP $9AFF
}
