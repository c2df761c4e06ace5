// Pause stub of the frame routines: jumps to the paused frame.
//
// precision: instruction
//
//   $80:9789  4C FF 9A     JMP $9AFF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809789_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809789_M0X0", 0x809789);

    KIT_BLOCK(0x809789, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_809AFF, 0x809789); // $80:9789  JMP $9AFF
}
