// Display handler of a colour-gradient screen without a flash: the shared
// set-up, the second gradient loader, the entrance's colour math, the palette
// buffer rebuilt, and a tail jump to the gradient-table rebuild, whose RTL
// returns to the level load.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:8608 block
// stated at: $B9:860B block
// stated at: $B9:860F block
// stated at: $B9:8613 block
// stated at: $B9:8617 block
//
// precision: reconstructed
//
//   $B9:8608  20 59 86     JSR $8659
//   $B9:860B  22 A2 AD 80  JSL $80:ADA2
//   $B9:860F  22 17 AD B9  JSL $B9:AD17
//   $B9:8613  22 9F CF 81  JSL $81:CF9F
//   $B9:8617  5C DF CF 81  JML $81:CFDF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98608_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98608_M0X0", 0xB98608);

    KIT_BLOCK(0xB98608, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98659, 0xB98608); // $B9:8608  JSR $8659

    KIT_BLOCK(0xB9860B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80ADA2, 0xB9860B); // $B9:860B  JSL $80:ADA2

    KIT_BLOCK(0xB9860F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B9AD17, 0xB9860F); // $B9:860F  JSL $B9:AD17

    KIT_BLOCK(0xB98613, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CF9F, 0xB98613); // $B9:8613  JSL $81:CF9F

    KIT_BLOCK(0xB98617, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_81CFDF, 0xB98617); // $B9:8617  JML $81:CFDF
}
