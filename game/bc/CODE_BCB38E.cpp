// Long entry of the cursor drawer: JSR CODE_BCB392, RTL. The HUD pass calls it
// with X = the packed screen position of the marked sprite and Y =
// OamWritePointer, and stores the returned Y.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B38E-$B391 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B38E  20 92 B3     JSR $B392
//   $BC:B391  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB38E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB38E_M0X0", 0xBCB38E);

    KIT_BLOCK(0xBCB38E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB392, 0xBCB38E); // $BC:B38E  JSR $B392

    KIT_BLOCK(0xBCB391, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCB391);                   // $BC:B391  RTL
}
