// Animation-script routine: stops the sprite's x speed.
//
// Bytes reconstructed from the routine's steps; the block's length and
// cycle count fix the instructions.
//
// extent: $BE:924D-$9250, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BE:924D  9E 89 0E     STZ $0E89,X  // cycles 12
//   $BE:9250  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_924D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_924D_M0X0", 0xBE924D);

    KIT_BLOCK(0xBE924D, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0); // $BE:924D  STZ $0E89,X
    KIT_RTL(0xBE9250);                        // $BE:9250  RTL
}
