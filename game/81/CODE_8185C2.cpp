// Tile-shape height routine. Slope 2: height = offset x 2 - 16 (negative, no
// surface, below offset 8). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// stated at: $81:85C7 RTS
//
// precision: instruction
//
//   $81:85C2  0A           ASL A
//   $81:85C3  38           SEC
//   $81:85C4  E9 10 00     SBC #$0010
//   $81:85C7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185C2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185C2_M0X0", 0x8185C2);

    KIT_BLOCK(0x8185C2, kit_cycles(kW16, kW16, {0x0A, 0x38, 0xE9, 0x60}));
    kit_asl_a16<kNoFlags>(cpu); // $81:85C2  ASL A
    kit_sec(cpu);               // $81:85C3  SEC
    kit_sbc16(cpu, 0x0010);     // $81:85C4  SBC #$0010
    KIT_RTS(0x8185C7);          // $81:85C7  RTS
}
