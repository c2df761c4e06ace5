// Tile-shape height routine. Slope 1: height = offset - 8 (negative, no
// surface, below offset 8). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// stated at: $81:85D7 RTS
//
// precision: instruction
//
//   $81:85D3  38           SEC
//   $81:85D4  E9 08 00     SBC #$0008
//   $81:85D7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185D3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185D3_M0X0", 0x8185D3);

    KIT_BLOCK(0x8185D3, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x60}));
    kit_sec(cpu);           // $81:85D3  SEC
    kit_sbc16(cpu, 0x0008); // $81:85D4  SBC #$0008
    KIT_RTS(0x8185D7);      // $81:85D7  RTS
}
