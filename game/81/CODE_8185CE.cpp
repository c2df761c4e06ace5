// Tile-shape height routine. Slope 1: height = offset - 12 (negative, no
// surface, below offset 12). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// stated at: $81:85D2 RTS
//
// precision: instruction
//
//   $81:85CE  38           SEC
//   $81:85CF  E9 0C 00     SBC #$000C
//   $81:85D2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185CE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185CE_M0X0", 0x8185CE);

    KIT_BLOCK(0x8185CE, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x60}));
    kit_sec(cpu);           // $81:85CE  SEC
    kit_sbc16(cpu, 0x000C); // $81:85CF  SBC #$000C
    KIT_RTS(0x8185D2);      // $81:85D2  RTS
}
