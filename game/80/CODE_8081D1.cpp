// Advances the scripted game-flow sequence: the step index $050C + 1 (16-bit,
// $FFFF wraps to 0), then runs on into the step fetch CODE_8081D4, whose RTS
// returns to whoever called the chain (the far stub CODE_8081C1 by JSR, or a
// game-flow step through the end of the level start CODE_8083BF).
//
// Bytes reconstructed from the routine's step: between this label and the
// step fetch at $80:81D4 lie three bytes, which only INC $050C fills.
//
// free bytes: none
// stated at: $80:81D1 INC
//
// precision: reconstructed
//
//   $80:81D1  EE 0C 05     INC $050C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8081D1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8081D1_M0X0", 0x8081D1);

    KIT_BLOCK(0x8081D1, kit_cycles(kW16, kW16, {0xEE}));
    kit_inc16(cpu, kit_abs(cpu, 0x050C)); // $80:81D1  INC $050C
    KIT_JMP(lbl::CODE_8081D4, 0x8081D1);  // falls into $80:81D4
}
