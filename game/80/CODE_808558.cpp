// Fixed set-up of the partner for the in-place entry: the partner set-up
// CODE_B8822B (display word $D8; hidden with state $0C while the partner
// takes no part, else state $36 and animation $60), then RTS.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80855D exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $80:8558  22 2B 82 B8  JSL $B8:822B
//   $80:855C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808558_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808558_M0X0", 0x808558);

    KIT_BLOCK(0x808558, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8822B, 0x808558); // $80:8558  JSL $B8:822B

    KIT_BLOCK(0x80855C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80855C);                   // $80:855C  RTS
}
