// Ends a waiting step: the timer becomes 0, so that the next tick steps from
// the script pointer again, and the per-frame routine runs.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:811E BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BE:811B  9E 05 11     STZ $1105,X
//   $BE:811E  80 0E        BRA $812E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE811B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE811B_M0X0", 0xBE811B);

    KIT_BLOCK(0xBE811B, kit_cycles(kW16, kW16, {0x9E, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), 0); // $BE:811B  STZ $1105,X
    KIT_JMP(lbl::CODE_BE812E, 0xBE811E);      // $BE:811E  BRA $812E
}
