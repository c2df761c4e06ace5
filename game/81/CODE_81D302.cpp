// Far entry 0 of the credits sequencer: the screen set-up, a long jump from the
// credits screens' graphics set-up handlers. Loads X with the service index and runs on into the
// dispatcher `CODE_81D316` on the caller's own frame, whose RTL is the
// service's return.
//
// Bytes reconstructed from the entry's steps; the five-byte spacing of the
// entries fixes the short branch.
//
// free bytes: $81:D305 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $81:D302  A2 00 00     LDX #$0000
//   $81:D305  80 0F        BRA $D316
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D302_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D302_M0X0", 0x81D302);

    KIT_BLOCK(0x81D302, kit_cycles(kW16, kW16, {0xA2, 0x80}));
    kit_ldx16(cpu, 0x0000);              // $81:D302  LDX #$0000
    KIT_JMP(lbl::CODE_81D316, 0x81D305); // $81:D305  BRA $D316
}
