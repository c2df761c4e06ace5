// Far entry 6 of the credits sequencer: the text roll, a long call from the frame
// routine of the minigame's closing screen. Loads X with the service index and runs on into the
// dispatcher `CODE_81D316` on the caller's own frame, whose RTL is the
// service's return.
//
// Bytes reconstructed from the entry's steps; the five-byte spacing of the
// entries fixes the short branch.
//
// free bytes: $81:D314 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $81:D311  A2 06 00     LDX #$0006
//   $81:D314  80 00        BRA $D316
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D311_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D311_M0X0", 0x81D311);

    KIT_BLOCK(0x81D311, kit_cycles(kW16, kW16, {0xA2, 0x80}));
    kit_ldx16(cpu, 0x0006);              // $81:D311  LDX #$0006
    KIT_JMP(lbl::CODE_81D316, 0x81D314); // $81:D314  BRA $D316
}
