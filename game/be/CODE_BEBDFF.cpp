// The spawn tests' near return.
//
// Its one byte is the near return its steps name.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BDFF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBDFF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBDFF_M0X0", 0xBEBDFF);

    KIT_BLOCK(0xBEBDFF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBEBDFF); // $BE:BDFF  RTS
}
