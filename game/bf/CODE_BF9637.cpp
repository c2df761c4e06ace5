// Exit of the hero state CODE_BF9638: a lone RTL reached by its two
// branches (a tail jump that hands the state routine's entry frame on), so
// it returns from the frame in which the dispatcher entered CODE_BF9638.
//
// precision: instruction
//
//   $BF:9637  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9637_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9637_M0X0", 0xBF9637);

    KIT_BLOCK(0xBF9637, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9637); // $BF:9637  RTL
}
