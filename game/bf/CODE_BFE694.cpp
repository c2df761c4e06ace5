// Barrel cannon idle state: a single RTL; the barrel stays as it is until
// other code changes its state word.
//
// Bytes reconstructed from the routine's steps: its one RTL fills the byte
// up to the next label.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E694  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE694_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE694_M0X0", 0xBFE694);

    KIT_BLOCK(0xBFE694, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE694); // $BF:E694  RTL
}
