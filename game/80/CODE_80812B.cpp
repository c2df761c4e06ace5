// Game-over branch of the game-flow transition: entrance 0, then the screen
// set-up that follows. The bytes are reconstructed from the routine's steps.
//
// free bytes: $80:812B $3E direct page, not absolute $003E (shortest)
// extent: $80:812B-$8130, the routine's stated addresses, up to the next label CODE_808131
//
// precision: reconstructed
//
//   $80:812B  64 3E        STZ $3E
//   $80:812D  5C 7B DE 80  JML $80:DE7B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80812B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80812B_M0X0", 0x80812B);

    KIT_BLOCK(0x80812B, kit_cycles(kW16, kW16, {0x64, 0x5C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80812B, 0x3E), 0); // $80:812B  STZ $3E
    KIT_JML(lbl::CODE_80DE7B, 0x80812D);             // $80:812D  JML $80:DE7B
}
