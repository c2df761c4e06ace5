// Display handler of a colour-gradient screen with the second scripted flash:
// the shared set-up, the first gradient loader, the entrance's colour math,
// the flash's FadeState words (CODE_B98649), the flash itself (it ends
// with $1DF1 = $1DF3 = 7), the palette buffer rebuilt, and a tail jump to the
// gradient-table rebuild, whose RTL returns to the level load.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:862E block
// stated at: $B9:862E JSR CODE_B98659
// stated at: $B9:8631 block
// stated at: $B9:8631 JSL CODE_80AC8B
// stated at: $B9:8635 block
// stated at: $B9:8635 JSL CODE_B9AD17
// stated at: $B9:8639 block
// stated at: $B9:8639 JSL CODE_B98649
// stated at: $B9:863D block
// stated at: $B9:863D JSL CODE_80AF53
// stated at: $B9:8641 block
// stated at: $B9:8641 JSL CODE_81CF9F
// stated at: $B9:8645 block
// stated at: $B9:8645 JML
//
// precision: reconstructed
//
//   $B9:862E  20 59 86     JSR $8659
//   $B9:8631  22 8B AC 80  JSL $80:AC8B
//   $B9:8635  22 17 AD B9  JSL $B9:AD17
//   $B9:8639  22 49 86 B9  JSL $B9:8649
//   $B9:863D  22 53 AF 80  JSL $80:AF53
//   $B9:8641  22 9F CF 81  JSL $81:CF9F
//   $B9:8645  5C DF CF 81  JML $81:CFDF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9862E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9862E_M0X0", 0xB9862E);

    KIT_BLOCK(0xB9862E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98659, 0xB9862E); // $B9:862E  JSR $8659

    KIT_BLOCK(0xB98631, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80AC8B, 0xB98631); // $B9:8631  JSL $80:AC8B

    KIT_BLOCK(0xB98635, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B9AD17, 0xB98635); // $B9:8635  JSL $B9:AD17

    KIT_BLOCK(0xB98639, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B98649, 0xB98639); // $B9:8639  JSL $B9:8649

    KIT_BLOCK(0xB9863D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80AF53, 0xB9863D); // $B9:863D  JSL $80:AF53

    KIT_BLOCK(0xB98641, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CF9F, 0xB98641); // $B9:8641  JSL $81:CF9F

    KIT_BLOCK(0xB98645, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_81CFDF, 0xB98645); // $B9:8645  JML $81:CFDF
}
