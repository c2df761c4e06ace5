// Tile-shape height routine. Slope 1/2: height = offset / 2 - 4, 16-bit
// (negative below offset 8). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// stated at: $81:86B8 RTS
//
// precision: instruction
//
//   $81:86B3  4A           LSR A
//   $81:86B4  38           SEC
//   $81:86B5  E9 04 00     SBC #$0004
//   $81:86B8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186B3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186B3_M0X0", 0x8186B3);

    KIT_BLOCK(0x8186B3, kit_cycles(kW16, kW16, {0x4A, 0x38, 0xE9, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:86B3  LSR A
    kit_sec(cpu);               // $81:86B4  SEC
    kit_sbc16(cpu, 0x0004);     // $81:86B5  SBC #$0004
    KIT_RTS(0x8186B8);          // $81:86B8  RTS
}
