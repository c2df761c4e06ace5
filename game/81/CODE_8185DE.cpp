// Tile-shape height routine. Slope 1: height = offset + 4. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:85E2 RTS
//
// precision: instruction
//
//   $81:85DE  18           CLC
//   $81:85DF  69 04 00     ADC #$0004
//   $81:85E2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185DE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185DE_M0X0", 0x8185DE);

    KIT_BLOCK(0x8185DE, kit_cycles(kW16, kW16, {0x18, 0x69, 0x60}));
    kit_clc(cpu);           // $81:85DE  CLC
    kit_adc16(cpu, 0x0004); // $81:85DF  ADC #$0004
    KIT_RTS(0x8185E2);      // $81:85E2  RTS
}
