// Tile-shape height routine. Slope 1/2: height = offset / 2 + 8. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86C6 RTS
//
// precision: instruction
//
//   $81:86C1  4A           LSR A
//   $81:86C2  18           CLC
//   $81:86C3  69 08 00     ADC #$0008
//   $81:86C6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186C1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186C1_M0X0", 0x8186C1);

    KIT_BLOCK(0x8186C1, kit_cycles(kW16, kW16, {0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:86C1  LSR A
    kit_clc(cpu);               // $81:86C2  CLC
    kit_adc16(cpu, 0x0008);     // $81:86C3  ADC #$0008
    KIT_RTS(0x8186C6);          // $81:86C6  RTS
}
