// Hero motion tail's end: hitbox (CODE_BF870D), animation rate by
// animation (CODE_BF867E), one animation step, blink timers (CODE_BFA44A),
// then the RTL that ends the hero state.
//
// Bytes reconstructed from the routine's steps; the RTL at $BF:867D fixes
// the length.
//
// free bytes: none
// stated at: $BF:8670 JSR CODE_BF870D
// stated at: $BF:8673 JSR CODE_BF867E
// stated at: $BF:8676 JSL Anim_Advance
// stated at: $BF:867A JSR CODE_BFA44A
// stated at: $BF:867D RTL
//
// precision: reconstructed
//
//   $BF:8670  20 0D 87     JSR $870D
//   $BF:8673  20 7E 86     JSR $867E
//   $BF:8676  22 E1 80 BE  JSL $BE:80E1
//   $BF:867A  20 4A A4     JSR $A44A
//   $BF:867D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8670_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8670_M0X0", 0xBF8670);

    KIT_BLOCK(0xBF8670, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF870D, 0xBF8670);  // $BF:8670  JSR $870D

    KIT_BLOCK(0xBF8673, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF867E, 0xBF8673);  // $BF:8673  JSR $867E

    KIT_BLOCK(0xBF8676, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF8676); // $BF:8676  JSL $BE:80E1

    KIT_BLOCK(0xBF867A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA44A, 0xBF867A);  // $BF:867A  JSR $A44A

    KIT_BLOCK(0xBF867D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF867D);                    // $BF:867D  RTL
}
