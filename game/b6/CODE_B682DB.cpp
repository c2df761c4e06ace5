// Scaling by 0/16: A = 0.
//
// precision: instruction
//
//   $B6:82DB  A9 00 00     LDA #$0000
//   $B6:82DE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B682DB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B682DB_M0X0", 0xB682DB);

    KIT_BLOCK(0xB682DB, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0000); // $B6:82DB  LDA #$0000
    KIT_RTS(0xB682DE);      // $B6:82DE  RTS
}
