// Tile-shape height routine. Slope 1: height = offset + 16. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:85F1 RTS
//
// precision: instruction
//
//   $81:85ED  18           CLC
//   $81:85EE  69 10 00     ADC #$0010
//   $81:85F1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185ED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185ED_M0X0", 0x8185ED);

    KIT_BLOCK(0x8185ED, kit_cycles(kW16, kW16, {0x18, 0x69, 0x60}));
    kit_clc(cpu);           // $81:85ED  CLC
    kit_adc16(cpu, 0x0010); // $81:85EE  ADC #$0010
    KIT_RTS(0x8185F1);      // $81:85F1  RTS
}
