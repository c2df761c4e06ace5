// Pause-check entry of CODE_809842, CODE_80986C and CODE_809897: the paused frame continues in the pause
// handler (a tail jump, so its RTS ends the frame).
// extent: $80:9869-$986B, the routine's stated addresses, up to the next label CODE_80986C
//
// precision: instruction
//
//   $80:9869  4C FF 9A     JMP $9AFF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809869_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809869_M0X0", 0x809869);

    KIT_BLOCK(0x809869, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_809AFF, 0x809869); // $80:9869  JMP $9AFF
}
