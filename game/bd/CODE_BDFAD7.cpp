// Shared exit of the placement commands: carry set, the dispatcher goes on
// with the next entry. The bytes are reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FAD7  38           SEC
//   $BD:FAD8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFAD7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFAD7_M0X0", 0xBDFAD7);

    KIT_BLOCK(0xBDFAD7, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);      // $BD:FAD7  SEC
    KIT_RTS(0xBDFAD8); // $BD:FAD8  RTS
}
