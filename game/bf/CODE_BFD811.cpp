// Single timed bunch collection: the release start CODE_BFD760 (BRL) with
// the count the bunch already holds.
//
// free bytes: none
// stated at: $BF:D811 block
// stated at: $BF:D811 BRL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's one step (a BRL).
//
//   $BF:D811  82 4C FF     BRL $D760
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD811_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD811_M0X0", 0xBFD811);

    KIT_BLOCK(0xBFD811, kit_cycles(kW16, kW16, {0x82}));
    KIT_JMP(lbl::CODE_BFD760, 0xBFD811); // $BF:D811  BRL $D760
}
