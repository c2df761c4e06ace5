// Long entry of the tyre contact test CODE_BFDC08 for callers in other banks
// (the animation-script callback that launches heroes off tyres): the carry,
// OtherSpriteSlot and HitboxScratch are those the test leaves.
//
// stated at: $BF:DC04 JSR CODE_BFDC08
// stated at: $BF:DC07 RTL
//
// precision: instruction
//
//   $BF:DC04  20 08 DC     JSR $DC08
//   $BF:DC07  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDC04_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDC04_M0X0", 0xBFDC04);

    KIT_BLOCK(0xBFDC04, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC08, 0xBFDC04); // $BF:DC04  JSR $DC08

    KIT_BLOCK(0xBFDC07, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDC07);                   // $BF:DC07  RTL
}
