// Jump stub of the ape-held keg's event path: JMP CODE_BFCF19 (the
// animation tick ends the frame).
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D161-$D163, up to the next label CODE_BFD164
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D161  4C 19 CF     JMP $CF19
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD161_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD161_M0X0", 0xBFD161);

    KIT_BLOCK(0xBFD161, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCF19, 0xBFD161); // $BF:D161  JMP $CF19
}
