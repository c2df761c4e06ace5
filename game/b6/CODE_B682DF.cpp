// Scaling by 1/16: A = v/16 (four shifts).
//
// precision: instruction
//
//   $B6:82DF  4A           LSR A
//   $B6:82E0  4A           LSR A
//   $B6:82E1  4A           LSR A
//   $B6:82E2  4A           LSR A
//   $B6:82E3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B682DF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B682DF_M0X0", 0xB682DF);

    KIT_BLOCK(0xB682DF, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $B6:82DF  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $B6:82E0  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $B6:82E1  LSR A
    kit_lsr_a16(cpu);           // $B6:82E2  LSR A
    KIT_RTS(0xB682E3);          // $B6:82E3  RTS
}
