// Long entry of the 16-sector direction CODE_BFDB51: JSR to it, then RTL;
// leaves what it leaves (A = the sector value, X, Y, dp $76 and dp $78).
// extent: $BF:DAE8-$DAEB, the routine's stated addresses
// stated at: $BF:DAE8 JSR CODE_BFDB51
// stated at: $BF:DAEB RTL
//
// precision: instruction
//
//   $BF:DAE8  20 51 DB     JSR $DB51
//   $BF:DAEB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDAE8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDAE8_M0X0", 0xBFDAE8);

    KIT_BLOCK(0xBFDAE8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDB51, 0xBFDAE8); // $BF:DAE8  JSR $DB51

    KIT_BLOCK(0xBFDAEB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDAEB);                   // $BF:DAEB  RTL
}
