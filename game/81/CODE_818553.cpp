// Tile-shape height routine. Flat: height 23 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:8556 RTS
//
// precision: instruction
//
//   $81:8553  A9 17 00     LDA #$0017
//   $81:8556  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818553_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818553_M0X0", 0x818553);

    KIT_BLOCK(0x818553, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0017); // $81:8553  LDA #$0017
    KIT_RTS(0x818556);      // $81:8556  RTS
}
