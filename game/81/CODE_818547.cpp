// Tile-shape height routine. No surface: -1 ($FFFF) at every offset. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:854A RTS
//
// precision: instruction
//
//   $81:8547  A9 FF FF     LDA #$FFFF
//   $81:854A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818547_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818547_M0X0", 0x818547);

    KIT_BLOCK(0x818547, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0xFFFF); // $81:8547  LDA #$FFFF
    KIT_RTS(0x81854A);      // $81:854A  RTS
}
