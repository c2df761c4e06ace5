// Tile-shape height routine. Slope 1/2: height = offset / 2 + 16. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86D2 RTS
//
// precision: instruction
//
//   $81:86CD  4A           LSR A
//   $81:86CE  18           CLC
//   $81:86CF  69 10 00     ADC #$0010
//   $81:86D2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186CD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186CD_M0X0", 0x8186CD);

    KIT_BLOCK(0x8186CD, kit_cycles(kW16, kW16, {0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:86CD  LSR A
    kit_clc(cpu);               // $81:86CE  CLC
    kit_adc16(cpu, 0x0010);     // $81:86CF  ADC #$0010
    KIT_RTS(0x8186D2);          // $81:86D2  RTS
}
