// Shared exit of the placement commands: carry clear, the dispatcher ends
// the pass. The bytes are reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FAD9  18           CLC
//   $BD:FADA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFAD9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFAD9_M0X0", 0xBDFAD9);

    KIT_BLOCK(0xBDFAD9, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);      // $BD:FAD9  CLC
    KIT_RTS(0xBDFADA); // $BD:FADA  RTS
}
