// Sprite platform, state 1 (fixed): the rider search with landing; when it
// found a sprite on the platform it returns at once, otherwise it ends in
// the narrow off-screen check.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BF:EA39 block
// stated at: $BF:EA3C block
// stated at: $BF:EA3E block
// stated at: $BF:EA42 block
//
// precision: reconstructed
//
//   $BF:EA39  20 2A EB     JSR $EB2A
//   $BF:EA3C  B0 04        BCS $EA42
//   $BF:EA3E  5C DF F4 BD  JML $BD:F4DF
//   $BF:EA42  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEA39_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEA39_M0X0", 0xBFEA39);

    KIT_BLOCK(0xBFEA39, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEB2A, 0xBFEA39);                         // $BF:EA39  JSR $EB2A

    KIT_BLOCK(0xBFEA3C, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFEA3C, cpu->flag_c)) goto block_EA42; // $BF:EA3C  BCS $EA42

    KIT_BLOCK(0xBFEA3E, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4DF, 0xBFEA3E);                         // $BF:EA3E  JML $BD:F4DF

block_EA42:
    KIT_BLOCK(0xBFEA42, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFEA42);                                           // $BF:EA42  RTL
}
