// Exit of placement command 5: carry clear, the dispatcher ends the pass.
// The bytes are reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FB74  18           CLC
//   $BD:FB75  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFB74_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFB74_M0X0", 0xBDFB74);

    KIT_BLOCK(0xBDFB74, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);      // $BD:FB74  CLC
    KIT_RTS(0xBDFB75); // $BD:FB75  RTS
}
