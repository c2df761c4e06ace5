// Giant banana state 2: gravity (CODE_B6FBF3), the terrain step
// (CODE_BFFB78) and the landing check (CODE_B6FC37).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:FBE7 JSR CODE_B6FBF3
// stated at: $B6:FBEA block
// stated at: $B6:FBEA JSL CODE_BFFB78
// stated at: $B6:FBEE block
// stated at: $B6:FBEE JSR CODE_B6FC37
// stated at: $B6:FBF1 block
//
// precision: reconstructed
//
//   $B6:FBE7  20 F3 FB     JSR $FBF3
//   $B6:FBEA  22 78 FB BF  JSL $BF:FB78
//   $B6:FBEE  20 37 FC     JSR $FC37
//   $B6:FBF1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FBE7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FBE7_M0X0", 0xB6FBE7);

    KIT_BLOCK(0xB6FBE7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FBF3, 0xB6FBE7); // $B6:FBE7  JSR $FBF3

    KIT_BLOCK(0xB6FBEA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB78, 0xB6FBEA); // $B6:FBEA  JSL $BF:FB78

    KIT_BLOCK(0xB6FBEE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FC37, 0xB6FBEE); // $B6:FBEE  JSR $FC37

    KIT_BLOCK(0xB6FBF1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6FBF1);                   // $B6:FBF1  RTL
}
