// Every later frame of the vertical patrol: a jump into the vertical
// bounded patrol step, whose RTS returns to the dispatcher's caller.
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F541  4C 77 F5     JMP $F577
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF541_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF541_M0X0", 0xBFF541);

    KIT_BLOCK(0xBFF541, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFF577, 0xBFF541); // $BF:F541  JMP $F577
}
