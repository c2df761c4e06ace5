// Shellspit, script state: contact test, one behaviour-script run
// (CODE_B6BD6C), then the narrow off-screen check, whose RTL ends the frame.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:BD55 block
// stated at: $B6:BD59 block
// stated at: $B6:BD5C block
//
// precision: reconstructed
//
//   $B6:BD55  22 EE C6 BF  JSL $BF:C6EE
//   $B6:BD59  20 6C BD     JSR $BD6C
//   $B6:BD5C  5C DF F4 BD  JML $BD:F4DF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD55_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD55_M0X0", 0xB6BD55);

    KIT_BLOCK(0xB6BD55, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6BD55); // $B6:BD55  JSL $BF:C6EE

    KIT_BLOCK(0xB6BD59, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6BD6C, 0xB6BD59); // $B6:BD59  JSR $BD6C

    KIT_BLOCK(0xB6BD5C, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4DF, 0xB6BD5C); // $B6:BD5C  JML $BD:F4DF
}
