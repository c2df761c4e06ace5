// Tile-shape height routine. Flat: height 27 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:8552 RTS
//
// precision: instruction
//
//   $81:854F  A9 1B 00     LDA #$001B
//   $81:8552  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81854F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81854F_M0X0", 0x81854F);

    KIT_BLOCK(0x81854F, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x001B); // $81:854F  LDA #$001B
    KIT_RTS(0x818552);      // $81:8552  RTS
}
