// Swinging rope reach test: the long call of the rope-curve test, whose
// carry, X, Y and data bank it returns unchanged.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BF:EDE4 block
// stated at: $BF:EDE8 block
//
// precision: reconstructed
//
//   $BF:EDE4  22 00 80 B6  JSL $B6:8000
//   $BF:EDE8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEDE4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEDE4_M0X0", 0xBFEDE4);

    KIT_BLOCK(0xBFEDE4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B68000, 0xBFEDE4); // $BF:EDE4  JSL $B6:8000

    KIT_BLOCK(0xBFEDE8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFEDE8);                   // $BF:EDE8  RTS
}
