// Display handler of a colour-gradient screen without a flash, with the first
// gradient loader: the shared set-up, the loader, the entrance's colour math,
// the palette buffer rebuilt, and a tail jump to the gradient-table rebuild,
// whose RTL returns to the level load.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:861B block
// stated at: $B9:861E block
// stated at: $B9:8622 block
// stated at: $B9:8626 block
// stated at: $B9:862A block
//
// precision: reconstructed
//
//   $B9:861B  20 59 86     JSR $8659
//   $B9:861E  22 8B AC 80  JSL $80:AC8B
//   $B9:8622  22 17 AD B9  JSL $B9:AD17
//   $B9:8626  22 9F CF 81  JSL $81:CF9F
//   $B9:862A  5C DF CF 81  JML $81:CFDF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9861B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9861B_M0X0", 0xB9861B);

    KIT_BLOCK(0xB9861B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98659, 0xB9861B); // $B9:861B  JSR $8659

    KIT_BLOCK(0xB9861E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80AC8B, 0xB9861E); // $B9:861E  JSL $80:AC8B

    KIT_BLOCK(0xB98622, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B9AD17, 0xB98622); // $B9:8622  JSL $B9:AD17

    KIT_BLOCK(0xB98626, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CF9F, 0xB98626); // $B9:8626  JSL $81:CF9F

    KIT_BLOCK(0xB9862A, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_81CFDF, 0xB9862A); // $B9:862A  JML $81:CFDF
}
