// Runs CODE_81D0DB for the first hero (slot offset 2), then the second (4).
//
// stated at: $81:D0DA RTS
//
// precision: instruction
//
//   $81:D0CE  A2 02 00     LDX #$0002
//   $81:D0D1  20 DB D0     JSR $D0DB
//   $81:D0D4  A2 04 00     LDX #$0004
//   $81:D0D7  20 DB D0     JSR $D0DB
//   $81:D0DA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D0CE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D0CE_M0X0", 0x81D0CE);

    KIT_BLOCK(0x81D0CE, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0002);              // $81:D0CE  LDX #$0002
    KIT_JSR(lbl::CODE_81D0DB, 0x81D0D1); // $81:D0D1  JSR $D0DB

    KIT_BLOCK(0x81D0D4, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0004);              // $81:D0D4  LDX #$0004
    KIT_JSR(lbl::CODE_81D0DB, 0x81D0D7); // $81:D0D7  JSR $D0DB

    KIT_BLOCK(0x81D0DA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x81D0DA);                   // $81:D0DA  RTS
}
