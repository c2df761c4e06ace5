// Tile-shape height routine. Slope 1/4: height = offset / 4 + 16. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:869A RTS
//
// precision: instruction
//
//   $81:8694  4A           LSR A
//   $81:8695  4A           LSR A
//   $81:8696  18           CLC
//   $81:8697  69 10 00     ADC #$0010
//   $81:869A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818694_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818694_M0X0", 0x818694);

    KIT_BLOCK(0x818694, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:8694  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $81:8695  LSR A
    kit_clc(cpu);               // $81:8696  CLC
    kit_adc16(cpu, 0x0010);     // $81:8697  ADC #$0010
    KIT_RTS(0x81869A);          // $81:869A  RTS
}
