// Far entry of the hero palette set-up (CODE_B880D2).
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:80CE  20 D2 80     JSR $80D2
//   $B8:80D1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B880CE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B880CE_M0X0", 0xB880CE);

    KIT_BLOCK(0xB880CE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B880D2, 0xB880CE); // $B8:80CE  JSR $80D2

    KIT_BLOCK(0xB880D1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB880D1);                   // $B8:80D1  RTL
}
