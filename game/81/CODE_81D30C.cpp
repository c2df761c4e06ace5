// Far entry 4 of the credits sequencer: the caption update, a long call from the
// credits screen's frame routine. Loads X with the service index and runs on into the
// dispatcher `CODE_81D316` on the caller's own frame, whose RTL is the
// service's return.
//
// Bytes reconstructed from the entry's steps; the five-byte spacing of the
// entries fixes the short branch.
//
// free bytes: $81:D30F BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $81:D30C  A2 04 00     LDX #$0004
//   $81:D30F  80 05        BRA $D316
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D30C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D30C_M0X0", 0x81D30C);

    KIT_BLOCK(0x81D30C, kit_cycles(kW16, kW16, {0xA2, 0x80}));
    kit_ldx16(cpu, 0x0004);              // $81:D30C  LDX #$0004
    KIT_JMP(lbl::CODE_81D316, 0x81D30F); // $81:D30F  BRA $D316
}
