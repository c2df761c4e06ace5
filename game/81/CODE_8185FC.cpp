// Tile-shape height routine. Slope 1: height = offset + 28. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:8600 RTS
//
// precision: instruction
//
//   $81:85FC  18           CLC
//   $81:85FD  69 1C 00     ADC #$001C
//   $81:8600  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185FC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185FC_M0X0", 0x8185FC);

    KIT_BLOCK(0x8185FC, kit_cycles(kW16, kW16, {0x18, 0x69, 0x60}));
    kit_clc(cpu);           // $81:85FC  CLC
    kit_adc16(cpu, 0x001C); // $81:85FD  ADC #$001C
    KIT_RTS(0x818600);      // $81:8600  RTS
}
