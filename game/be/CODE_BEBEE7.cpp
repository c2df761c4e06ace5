// Script callback: SpritePassFlags ($1929) becomes 0, the whole word: the
// camera follows the active hero again and the sprite pass takes its own
// walk.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BEE7  9C 29 19     STZ $1929
//   $BE:BEEA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBEE7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBEE7_M0X0", 0xBEBEE7);

    KIT_BLOCK(0xBEBEE7, kit_cycles(kW16, kW16, {0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0); // $BE:BEE7  STZ $1929
    KIT_RTL(0xBEBEEA);                      // $BE:BEEA  RTL
}
