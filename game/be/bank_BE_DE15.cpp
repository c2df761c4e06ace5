// Script callback, next throw of the barrel-throwing ape: $1029,X = 0, then
// a long jump to CODE_B69BDB, which loads the next throw-list entry and
// whose long return ends the callback.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:DE15  9E 29 10     STZ $1029,X
//   $BE:DE18  5C DB 9B B6  JML $B6:9BDB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_DE15_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_DE15_M0X0", 0xBEDE15);

    KIT_BLOCK(0xBEDE15, kit_cycles(kW16, kW16, {0x9E, 0x5C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0); // $BE:DE15  STZ $1029,X
    KIT_JML(lbl::CODE_B69BDB, 0xBEDE18);      // $BE:DE18  JML $B6:9BDB
}
