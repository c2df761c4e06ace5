// Per-frame vertical camera: the target from the hero's slot (CODE_809F9A),
// then on into the vertical approach CODE_80A05E, which finishes this call.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes the call's length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $80:A05B  20 9A 9F     JSR $9F9A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A05B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A05B_M0X0", 0x80A05B);

    KIT_BLOCK(0x80A05B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809F9A, 0x80A05B); // $80:A05B  JSR $9F9A
    KIT_JMP(lbl::CODE_80A05E, 0x80A05B); // falls into $80:A05E
}
