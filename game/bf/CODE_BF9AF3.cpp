// Starts animation $60 on both heroes: CODE_BF9AFC for the first hero
// (slot 2) by a call, then for the second (slot 4) by falling into it, so
// that its RTS returns to this routine's caller.
//
// free bytes: none
// stated at: $BF:9AF6 JSR CODE_BF9AFC
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call site $9AF6 and the
// next label at $9AFC fix both instruction lengths.
//
//   $BF:9AF3  A2 02 00     LDX #$0002
//   $BF:9AF6  20 FC 9A     JSR $9AFC
//   $BF:9AF9  A2 04 00     LDX #$0004
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9AF3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9AF3_M0X0", 0xBF9AF3);

    KIT_BLOCK(0xBF9AF3, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0002);              // $BF:9AF3  LDX #$0002
    KIT_JSR(lbl::CODE_BF9AFC, 0xBF9AF6); // $BF:9AF6  JSR $9AFC

    KIT_BLOCK(0xBF9AF9, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0004);              // $BF:9AF9  LDX #$0004
    KIT_JMP(lbl::CODE_BF9AFC, 0xBF9AF9); // falls into $BF:9AFC
}
