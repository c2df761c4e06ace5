// Tile-shape height routine. Slope 1/2: height = offset / 2 + 4. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86C0 RTS
//
// precision: instruction
//
//   $81:86BB  4A           LSR A
//   $81:86BC  18           CLC
//   $81:86BD  69 04 00     ADC #$0004
//   $81:86C0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186BB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186BB_M0X0", 0x8186BB);

    KIT_BLOCK(0x8186BB, kit_cycles(kW16, kW16, {0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:86BB  LSR A
    kit_clc(cpu);               // $81:86BC  CLC
    kit_adc16(cpu, 0x0004);     // $81:86BD  ADC #$0004
    KIT_RTS(0x8186C0);          // $81:86C0  RTS
}
