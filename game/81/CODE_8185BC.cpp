// Tile-shape height routine. Slope 2: height = offset x 2 - 8 (negative, no
// surface, below offset 4). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// stated at: $81:85C1 RTS
//
// precision: instruction
//
//   $81:85BC  0A           ASL A
//   $81:85BD  38           SEC
//   $81:85BE  E9 08 00     SBC #$0008
//   $81:85C1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185BC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185BC_M0X0", 0x8185BC);

    KIT_BLOCK(0x8185BC, kit_cycles(kW16, kW16, {0x0A, 0x38, 0xE9, 0x60}));
    kit_asl_a16<kNoFlags>(cpu); // $81:85BC  ASL A
    kit_sec(cpu);               // $81:85BD  SEC
    kit_sbc16(cpu, 0x0008);     // $81:85BE  SBC #$0008
    KIT_RTS(0x8185C1);          // $81:85C1  RTS
}
