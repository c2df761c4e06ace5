// PPU and DMA register reset entry of bank $80: JSL to the register reset
// CODE_B8819F (forced blank, NMI and the automatic joypad read off, the
// scroll and DMA registers cleared), then RTS.
// gap: $80:A8B2-$A8B3 after the RTS at $80:A8B1, before the next label: bytes that the
//      description's instructions do not reach; not known
// stated at: $80:A8AD block
// stated at: $80:A8AD JSL CODE_B8819F
// stated at: $80:A8B1 block
// stated at: $80:A8B1 RTS
//
// precision: instruction
//
//   $80:A8AD  22 9F 81 B8  JSL $B8:819F
//   $80:A8B1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A8AD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A8AD_M0X0", 0x80A8AD);

    KIT_BLOCK(0x80A8AD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8819F, 0x80A8AD); // $80:A8AD  JSL $B8:819F

    KIT_BLOCK(0x80A8B1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A8B1);                   // $80:A8B1  RTS
}
