// Animation-only state of the boss: the hero-distance probe CODE_B6FB74, then the long jump to
// Anim_Advance, whose return ends the frame.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: none
// extent: $B6:DAFD-$DB03, the routine's stated addresses, up to the next label CODE_B6DB04
//
// precision: reconstructed
//
//   $B6:DAFD  20 74 FB     JSR $FB74
//   $B6:DB00  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DAFD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DAFD_M0X0", 0xB6DAFD);

    KIT_BLOCK(0xB6DAFD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FB74, 0xB6DAFD);  // $B6:DAFD  JSR $FB74

    KIT_BLOCK(0xB6DB00, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6DB00); // $B6:DB00  JML $BE:80E1
}
