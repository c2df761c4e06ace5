// Tile-shape height routine. Slope 4: height = offset x 4 - 48 (negative, no
// surface, below offset 12). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// stated at: $81:8589 RTS
//
// precision: instruction
//
//   $81:8583  0A           ASL A
//   $81:8584  0A           ASL A
//   $81:8585  38           SEC
//   $81:8586  E9 30 00     SBC #$0030
//   $81:8589  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818583_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818583_M0X0", 0x818583);

    KIT_BLOCK(0x818583, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x38, 0xE9, 0x60}));
    kit_asl_a16<kNoFlags>(cpu); // $81:8583  ASL A
    kit_asl_a16<kNoFlags>(cpu); // $81:8584  ASL A
    kit_sec(cpu);               // $81:8585  SEC
    kit_sbc16(cpu, 0x0030);     // $81:8586  SBC #$0030
    KIT_RTS(0x818589);          // $81:8589  RTS
}
