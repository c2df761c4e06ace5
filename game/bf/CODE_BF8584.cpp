// Hero physics step, full entry: the hero gravity (CODE_BFAF38), then falls
// into the speed approach entry CODE_BF8587 and the body CODE_BF858B, whose
// RTL returns to the caller or ends the state that jumped here.
//
// Bytes reconstructed from the routine's steps; the next label fixes the
// length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:8584  20 38 AF     JSR $AF38
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8584_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8584_M0X0", 0xBF8584);

    KIT_BLOCK(0xBF8584, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF38, 0xBF8584); // $BF:8584  JSR $AF38
    KIT_JMP(lbl::CODE_BF8587, 0xBF8584); // falls into $BF:8587
}
