// A routine of one instruction, RTS; nothing calls it by a fixed address, so
// it is reached only through the dispatch table.
//
// precision: instruction
//
//   $80:9ACC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809ACC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809ACC_M0X0", 0x809ACC);

    KIT_BLOCK(0x809ACC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809ACC); // $80:9ACC  RTS
}
