// Tile-shape height routine. Flat: height 3 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:856A RTS
//
// precision: instruction
//
//   $81:8567  A9 03 00     LDA #$0003
//   $81:856A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818567_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818567_M0X0", 0x818567);

    KIT_BLOCK(0x818567, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0003); // $81:8567  LDA #$0003
    KIT_RTS(0x81856A);      // $81:856A  RTS
}
