// Tile-shape height routine. Slope 1/2: height = offset / 2 + 28. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86E4 RTS
//
// precision: instruction
//
//   $81:86DF  4A           LSR A
//   $81:86E0  18           CLC
//   $81:86E1  69 1C 00     ADC #$001C
//   $81:86E4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186DF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186DF_M0X0", 0x8186DF);

    KIT_BLOCK(0x8186DF, kit_cycles(kW16, kW16, {0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:86DF  LSR A
    kit_clc(cpu);               // $81:86E0  CLC
    kit_adc16(cpu, 0x001C);     // $81:86E1  ADC #$001C
    KIT_RTS(0x8186E4);          // $81:86E4  RTS
}
