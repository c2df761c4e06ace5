// Tile-shape height routine. Flat: height 19 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:855A RTS
//
// precision: instruction
//
//   $81:8557  A9 13 00     LDA #$0013
//   $81:855A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818557_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818557_M0X0", 0x818557);

    KIT_BLOCK(0x818557, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0013); // $81:8557  LDA #$0013
    KIT_RTS(0x81855A);      // $81:855A  RTS
}
