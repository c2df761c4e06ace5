// The player-tracking camera's level-view set-up instead of the standard
// one.//
// stated at: $80:9E1B block
//
// precision: instruction
//
//   $80:9E1B  4C 01 C5     JMP $C501
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809E1B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809E1B_M0X0", 0x809E1B);

    KIT_BLOCK(0x809E1B, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80C501, 0x809E1B); // $80:9E1B  JMP $C501
}
