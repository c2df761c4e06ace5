// Display handler of a colour-gradient screen that flashes: the shared set-up
// (gradient tables, BG3 scroll table, HDMA channels 1-3,
// DmaEnableShadow $0E01), the second gradient loader, the entrance's colour
// math, the scripted flash that ends with FadeState $1DF1 = $1DF3 = 2, then
// the palette buffer and the gradient tables rebuilt from the flash colours.
// Returns by its own RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:85F0 block
// stated at: $B9:85F3 block
// stated at: $B9:85F7 block
// stated at: $B9:85FB block
// stated at: $B9:85FB JSL CODE_80AF2F
// stated at: $B9:85FF block
// stated at: $B9:8603 block
// stated at: $B9:8607 block
// stated at: $B9:8607 RTL
//
// precision: reconstructed
//
//   $B9:85F0  20 59 86     JSR $8659
//   $B9:85F3  22 A2 AD 80  JSL $80:ADA2
//   $B9:85F7  22 17 AD B9  JSL $B9:AD17
//   $B9:85FB  22 2F AF 80  JSL $80:AF2F
//   $B9:85FF  22 9F CF 81  JSL $81:CF9F
//   $B9:8603  22 DF CF 81  JSL $81:CFDF
//   $B9:8607  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B985F0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B985F0_M0X0", 0xB985F0);

    KIT_BLOCK(0xB985F0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98659, 0xB985F0); // $B9:85F0  JSR $8659

    KIT_BLOCK(0xB985F3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80ADA2, 0xB985F3); // $B9:85F3  JSL $80:ADA2

    KIT_BLOCK(0xB985F7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B9AD17, 0xB985F7); // $B9:85F7  JSL $B9:AD17

    KIT_BLOCK(0xB985FB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80AF2F, 0xB985FB); // $B9:85FB  JSL $80:AF2F

    KIT_BLOCK(0xB985FF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CF9F, 0xB985FF); // $B9:85FF  JSL $81:CF9F

    KIT_BLOCK(0xB98603, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CFDF, 0xB98603); // $B9:8603  JSL $81:CFDF

    KIT_BLOCK(0xB98607, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98607);                   // $B9:8607  RTL
}
