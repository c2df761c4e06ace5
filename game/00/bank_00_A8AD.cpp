// The PPU and DMA register reset run from bank $00 at start-up: the steps of
// CODE_80A8AD at bank-$00 addresses (the JSL pushes $00 as its return bank;
// 8 master clocks per cycle).
//
// precision: instruction
// listing: same bytes as CODE_80A8AD at bank $00
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_00_A8AD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_00_A8AD_M0X0", 0x00A8AD);

    KIT_BLOCK(0x00A8AD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8819F, 0x00A8AD); // $00:A8AD  JSL $B8:819F

    KIT_BLOCK(0x00A8B1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x00A8B1);                   // $00:A8B1  RTS
}
