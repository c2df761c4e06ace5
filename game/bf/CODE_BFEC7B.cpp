// Swinging rope, state 1 (swinging): pose of the 64-step cycle, placement
// from the anchor, reach test (its carry unused), hand-over of the heroes
// on the rope, off-screen check.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BF:EC7B block
// stated at: $BF:EC7F block
// stated at: $BF:EC82 block
// stated at: $BF:EC85 block
// stated at: $BF:EC88 block
// stated at: $BF:EC8C block
//
// precision: reconstructed
//
//   $BF:EC7B  22 00 80 BE  JSL $BE:8000
//   $BF:EC7F  20 D1 EC     JSR $ECD1
//   $BF:EC82  20 E4 ED     JSR $EDE4
//   $BF:EC85  20 03 ED     JSR $ED03
//   $BF:EC88  22 EE F4 BD  JSL $BD:F4EE
//   $BF:EC8C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEC7B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEC7B_M0X0", 0xBFEC7B);

    KIT_BLOCK(0xBFEC7B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE8000, 0xBFEC7B); // $BF:EC7B  JSL $BE:8000

    KIT_BLOCK(0xBFEC7F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFECD1, 0xBFEC7F); // $BF:EC7F  JSR $ECD1

    KIT_BLOCK(0xBFEC82, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEDE4, 0xBFEC82); // $BF:EC82  JSR $EDE4

    KIT_BLOCK(0xBFEC85, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFED03, 0xBFEC85); // $BF:EC85  JSR $ED03

    KIT_BLOCK(0xBFEC88, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFEC88); // $BF:EC88  JSL $BD:F4EE

    KIT_BLOCK(0xBFEC8C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFEC8C);                   // $BF:EC8C  RTL
}
