// Placement command 0 (reached for the word $8000): carry clear, the walk
// ends. The bytes are reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:F8D2  18           CLC
//   $BD:F8D3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF8D2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF8D2_M0X0", 0xBDF8D2);

    KIT_BLOCK(0xBDF8D2, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);      // $BD:F8D2  CLC
    KIT_RTS(0xBDF8D3); // $BD:F8D3  RTS
}
