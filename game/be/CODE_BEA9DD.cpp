// Script callback: spawns the object whose init script lies at $B5:85D1
// (CODE_B5802F with Y = $85D1). The spawn's result (carry, spawned slot)
// is ignored: with no free slot nothing is spawned and the callback
// returns as usual.
//
// Bytes reconstructed from the routine's steps; the return address
// ($BE:A9E3 pushed) and the RTL at $BE:A9E4 fix the instruction lengths.
//
// free bytes: none
// stated at: $BE:A9E0 JSL CODE_B5802F
// stated at: $BE:A9E4 block
//
// precision: reconstructed
//
//   $BE:A9DD  A0 D1 85     LDY #$85D1
//   $BE:A9E0  22 2F 80 B5  JSL $B5:802F
//   $BE:A9E4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA9DD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA9DD_M0X0", 0xBEA9DD);

    KIT_BLOCK(0xBEA9DD, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x85D1);              // $BE:A9DD  LDY #$85D1
    KIT_JSL(lbl::CODE_B5802F, 0xBEA9E0); // $BE:A9E0  JSL $B5:802F

    KIT_BLOCK(0xBEA9E4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA9E4);                   // $BE:A9E4  RTL
}
