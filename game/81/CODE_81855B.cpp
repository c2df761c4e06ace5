// Tile-shape height routine. Flat: height 15 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:855E RTS
//
// precision: instruction
//
//   $81:855B  A9 0F 00     LDA #$000F
//   $81:855E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81855B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81855B_M0X0", 0x81855B);

    KIT_BLOCK(0x81855B, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x000F); // $81:855B  LDA #$000F
    KIT_RTS(0x81855E);      // $81:855E  RTS
}
