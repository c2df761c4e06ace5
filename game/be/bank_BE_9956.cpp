// Script callback: clears SpritePassFlags ($1929, the whole word): the
// sprite pass walks its main slots again and the camera follows the active
// hero again.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:9956  9C 29 19     STZ $1929
//   $BE:9959  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9956_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9956_M0X0", 0xBE9956);

    KIT_BLOCK(0xBE9956, kit_cycles(kW16, kW16, {0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0); // $BE:9956  STZ $1929
    KIT_RTL(0xBE9959);                      // $BE:9959  RTL
}
