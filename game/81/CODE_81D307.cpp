// Far entry 2 of the credits sequencer: the per-slot state machine, the main
// routine of sprite type $77 and the objects it creates. Loads X with the service index and runs on into the
// dispatcher `CODE_81D316` on the caller's own frame, whose RTL is the
// service's return.
//
// Bytes reconstructed from the entry's steps; the five-byte spacing of the
// entries fixes the short branch.
//
// free bytes: $81:D30A BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $81:D307  A2 02 00     LDX #$0002
//   $81:D30A  80 0A        BRA $D316
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D307_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D307_M0X0", 0x81D307);

    KIT_BLOCK(0x81D307, kit_cycles(kW16, kW16, {0xA2, 0x80}));
    kit_ldx16(cpu, 0x0002);              // $81:D307  LDX #$0002
    KIT_JMP(lbl::CODE_81D316, 0x81D30A); // $81:D30A  BRA $D316
}
