// Guarded contact test: builds the current sprite's own box and falls
// through into CODE_BFC713, whose return ends this routine.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: none
// stated at: $BF:C70F block
// stated at: $BF:C70F JSL Sprite_ComputeHitbox
//
// precision: reconstructed
//
//   $BF:C70F  22 D5 A4 BB  JSL $BB:A4D5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC70F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC70F_M0X0", 0xBFC70F);

    KIT_BLOCK(0xBFC70F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFC70F); // $BF:C70F  JSL $BB:A4D5
    KIT_JMP(lbl::CODE_BFC713, 0xBFC70F);          // falls into $BF:C713
}
