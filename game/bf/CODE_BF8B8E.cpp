// Both heroes stop and show animation 1: CODE_BF8B97 for slot 2, then
// X = 4 and falls into CODE_BF8B97 for slot 4.
//
// Bytes reconstructed from the routine's steps; the next label fixes the
// length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:8B8E  A2 02 00     LDX #$0002
//   $BF:8B91  20 97 8B     JSR $8B97
//   $BF:8B94  A2 04 00     LDX #$0004
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8B8E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8B8E_M0X0", 0xBF8B8E);

    KIT_BLOCK(0xBF8B8E, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0002);              // $BF:8B8E  LDX #$0002
    KIT_JSR(lbl::CODE_BF8B97, 0xBF8B91); // $BF:8B91  JSR $8B97

    KIT_BLOCK(0xBF8B94, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0004);              // $BF:8B94  LDX #$0004
    KIT_JMP(lbl::CODE_BF8B97, 0xBF8B94); // falls into $BF:8B97
}
