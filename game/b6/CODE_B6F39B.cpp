// Entrance-triggered hero launcher, leaving: a long tail jump to the narrow off-screen check
// CODE_BDF421, which despawns the object outside the window around the camera.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F39F) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F39B  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F39B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F39B_M0X0", 0xB6F39B);

    KIT_BLOCK(0xB6F39B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6F39B); // $B6:F39B  JML $BD:F421
}
