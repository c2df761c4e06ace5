// Tile-shape height routine. Flat: height 31 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:854E RTS
//
// precision: instruction
//
//   $81:854B  A9 1F 00     LDA #$001F
//   $81:854E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81854B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81854B_M0X0", 0x81854B);

    KIT_BLOCK(0x81854B, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x001F); // $81:854B  LDA #$001F
    KIT_RTS(0x81854E);      // $81:854E  RTS
}
