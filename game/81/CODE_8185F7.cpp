// Tile-shape height routine. Slope 1: height = offset + 24. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:85FB RTS
//
// precision: instruction
//
//   $81:85F7  18           CLC
//   $81:85F8  69 18 00     ADC #$0018
//   $81:85FB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185F7_M0X0", 0x8185F7);

    KIT_BLOCK(0x8185F7, kit_cycles(kW16, kW16, {0x18, 0x69, 0x60}));
    kit_clc(cpu);           // $81:85F7  CLC
    kit_adc16(cpu, 0x0018); // $81:85F8  ADC #$0018
    KIT_RTS(0x8185FB);      // $81:85FB  RTS
}
