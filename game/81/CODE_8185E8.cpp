// Tile-shape height routine. Slope 1: height = offset + 12. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:85EC RTS
//
// precision: instruction
//
//   $81:85E8  18           CLC
//   $81:85E9  69 0C 00     ADC #$000C
//   $81:85EC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185E8_M0X0", 0x8185E8);

    KIT_BLOCK(0x8185E8, kit_cycles(kW16, kW16, {0x18, 0x69, 0x60}));
    kit_clc(cpu);           // $81:85E8  CLC
    kit_adc16(cpu, 0x000C); // $81:85E9  ADC #$000C
    KIT_RTS(0x8185EC);      // $81:85EC  RTS
}
