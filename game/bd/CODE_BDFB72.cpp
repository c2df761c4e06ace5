// Exit of placement command 5: carry set, the dispatcher goes on with the
// next entry. The bytes are reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FB72  38           SEC
//   $BD:FB73  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFB72_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFB72_M0X0", 0xBDFB72);

    KIT_BLOCK(0xBDFB72, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);      // $BD:FB72  SEC
    KIT_RTS(0xBDFB73); // $BD:FB73  RTS
}
