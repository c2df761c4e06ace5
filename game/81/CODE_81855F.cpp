// Tile-shape height routine. Flat: height 11 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:8562 RTS
//
// precision: instruction
//
//   $81:855F  A9 0B 00     LDA #$000B
//   $81:8562  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81855F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81855F_M0X0", 0x81855F);

    KIT_BLOCK(0x81855F, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x000B); // $81:855F  LDA #$000B
    KIT_RTS(0x818562);      // $81:8562  RTS
}
