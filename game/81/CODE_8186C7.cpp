// Tile-shape height routine. Slope 1/2: height = offset / 2 + 12. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86CC RTS
//
// precision: instruction
//
//   $81:86C7  4A           LSR A
//   $81:86C8  18           CLC
//   $81:86C9  69 0C 00     ADC #$000C
//   $81:86CC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186C7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186C7_M0X0", 0x8186C7);

    KIT_BLOCK(0x8186C7, kit_cycles(kW16, kW16, {0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:86C7  LSR A
    kit_clc(cpu);               // $81:86C8  CLC
    kit_adc16(cpu, 0x000C);     // $81:86C9  ADC #$000C
    KIT_RTS(0x8186CC);          // $81:86CC  RTS
}
