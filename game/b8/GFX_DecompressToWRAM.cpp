// Long entry of the graphics decompressor: unpacks the compressed block at
// A (bank, low byte) : Y into the staging buffer at $7E:79FC.
//
// stated at: $B8:96FC block
// stated at: $B8:96FF block
// stated at: $B8:96FF RTL
//
// precision: instruction
//
//   $B8:96FC  20 00 97     JSR $9700
//   $B8:96FF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int GFX_DecompressToWRAM_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("GFX_DecompressToWRAM_M0X0", 0xB896FC);

    KIT_BLOCK(0xB896FC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89700, 0xB896FC); // $B8:96FC  JSR $9700

    KIT_BLOCK(0xB896FF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB896FF);                   // $B8:96FF  RTL
}
