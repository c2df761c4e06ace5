// Idle sprite state: a single RTS. The sprite keeps its position and
// speeds; registers and flags stay as the dispatcher left them.
//
// precision: instruction
//
//   $BF:F65E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF65E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF65E_M0X0", 0xBFF65E);

    KIT_BLOCK(0xBFF65E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF65E); // $BF:F65E  RTS
}
