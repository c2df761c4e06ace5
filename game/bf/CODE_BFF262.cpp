// The empty sprite state: returns at once to the dispatcher's caller with
// A = X = 2 x the state number and Y = the slot, the sprite untouched.
//
// precision: instruction
//
//   $BF:F262  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF262_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF262_M0X0", 0xBFF262);

    KIT_BLOCK(0xBFF262, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF262); // $BF:F262  RTS
}
